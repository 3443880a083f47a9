#include <cstdint>
#include <vector>
namespace talven::cli {
namespace {
using Byte = std::vector<uint8_t>;
}  // namespace
namespace comando_due {
struct Opzioni {
    int b = 0;
};
}  // namespace comando_due
}  // namespace talven::cli
