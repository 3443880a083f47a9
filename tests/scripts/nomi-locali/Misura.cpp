// Two files of one target, each with its own `misura`: a call in the second would take the first's
// long overload once they share a unit.
namespace talven {
namespace {
long misura(long v) {
    return v * 2;
}
}  // namespace
long doppio(long v) {
    return misura(v);
}
}  // namespace talven
