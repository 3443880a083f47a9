// Sibling namespaces keep their names apart, and an alias given alike twice is one alias.
#include <cstdint>
#include <vector>
namespace talven::cli {
namespace {
using Byte = std::vector<uint8_t>;
}  // namespace
namespace comando_uno {
struct Opzioni {
    int a = 0;
};
}  // namespace comando_uno
}  // namespace talven::cli
