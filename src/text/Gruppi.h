#pragma once
// Group sets (u32, bit k = group k) and small bit sets shown as text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talven {

// One character per group 0..31; J, K, W and Y are not used.
inline constexpr std::string_view lettereGruppi = "0123456789ABCDEFGHILMNOPQRSTUVXZ";

// The character of group k, a space outside 0..31.
char letteraGruppo(int k);

// 32 characters: the group's character where its bit is set, "-" elsewhere.
std::string testoGruppi(uint32_t gruppi);

// The set of the groups whose (upper-case) character occurs in the text; anything else is ignored.
uint32_t gruppiDaTesto(std::string_view testo);

// "." and the number 1..32 of every set bit, in increasing order: ".1.5.32".
std::string testoInsieme(uint32_t insieme);

// The set whose numbers 1..massimo the text lists, separated by any other characters (".1.5.20",
// "1, 5, 20"); an empty text gives 0. Nothing when a number is 0 or above `massimo`.
std::optional<uint32_t> insiemeDaTesto(std::string_view testo, int massimo);

// The digits "1".."8" of the set bits 0..7, in increasing order: "135".
std::string cifreBit(uint8_t byte);

}  // namespace talven
