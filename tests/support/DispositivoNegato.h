#pragma once
// Takes a device away from this test's user, as a serial port is from a user outside its group:
// the device goes to group "dialout" (when the test may give it) with mode 0660, or to mode 0000
// otherwise; a test run as root, who may open anything, runs as user "nobody" until the guard
// ends. Everything is put back afterwards.

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace talven::test {

class DispositivoNegato {
  public:
    explicit DispositivoNegato(std::string percorso) : percorso_(std::move(percorso)) {
        struct stat s {};
        ::stat(percorso_.c_str(), &s);
        modo_ = s.st_mode & 07777;
        gruppo_ = s.st_gid;
        const group* dialout = ::getgrnam("dialout");
        if (dialout && ::chown(percorso_.c_str(), uid_t(-1), dialout->gr_gid) == 0)
            ::chmod(percorso_.c_str(), 0660);
        else
            ::chmod(percorso_.c_str(), 0);
        if (::geteuid() == 0) radice_ = ::seteuid(65534) == 0;
    }
    ~DispositivoNegato() {
        // Put back as far as it goes; the fortified C library wants the results read.
        [[maybe_unused]] const bool radice = radice_ && ::seteuid(0) == 0;
        [[maybe_unused]] const bool gruppo = ::chown(percorso_.c_str(), uid_t(-1), gruppo_) == 0;
        ::chmod(percorso_.c_str(), modo_);
    }
    DispositivoNegato(const DispositivoNegato&) = delete;
    DispositivoNegato& operator=(const DispositivoNegato&) = delete;

  private:
    std::string percorso_;
    mode_t modo_ = 0;
    gid_t gruppo_ = 0;
    bool radice_ = false;
};

}  // namespace talven::test
