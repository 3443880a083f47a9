namespace talven {
namespace {
int misura(int v) {
    return v;
}
}  // namespace
int semplice(int v) {
    return misura(v);
}
}  // namespace talven
