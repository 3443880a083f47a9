#pragma once
// Sets or clears one environment variable for one test and restores it afterwards.

#include <cstdlib>
#include <optional>
#include <string>

namespace talven::test {

class EnvGuard {
  public:
    EnvGuard(std::string nome, const char* valore) : nome_(std::move(nome)) {
        if (const char* v = std::getenv(nome_.c_str())) salvato_ = v;
        if (valore)
            setenv(nome_.c_str(), valore, 1);
        else
            unsetenv(nome_.c_str());
    }
    ~EnvGuard() {
        if (salvato_)
            setenv(nome_.c_str(), salvato_->c_str(), 1);
        else
            unsetenv(nome_.c_str());
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

  private:
    std::string nome_;
    std::optional<std::string> salvato_;
};

}  // namespace talven::test
