#pragma once
namespace talven {
int conta(int n);
}  // namespace talven
