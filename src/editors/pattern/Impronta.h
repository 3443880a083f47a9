#pragma once
// The bits of the image an editor's fields cover: for each (area, byte offset), the mask of its
// bits, read in the order of area and offset. An editor notes its fields one by one, nearly always
// in that order already, and every comparison notes thousands of editors: so the bytes are kept
// in one flat list, appended to, and sorted (their repeats merged) only when one came out of
// order and the list is read.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace talven::editors {

enum class Area : uint8_t;

class Impronta {
  public:
    using Chiave = std::pair<Area, uint32_t>;
    using value_type = std::pair<Chiave, uint8_t>;
    using const_iterator = std::vector<value_type>::const_iterator;

    // Adds `bits` to the byte's mask.
    void segna(Chiave dove, uint8_t bits) {
        if (!byte_.empty() && ordinata_) {
            value_type& ultimo = byte_.back();
            if (ultimo.first == dove) {
                ultimo.second |= bits;
                return;
            }
            ordinata_ = ultimo.first < dove;
        }
        byte_.emplace_back(dove, bits);
    }
    // The byte's mask (0 where the editor covers none of its bits).
    uint8_t bits(Chiave dove) const {
        ordina();
        auto it =
            std::lower_bound(byte_.begin(), byte_.end(), dove,
                             [](const value_type& x, const Chiave& k) { return x.first < k; });
        return it != byte_.end() && it->first == dove ? it->second : 0;
    }

    const_iterator begin() const {
        ordina();
        return byte_.cbegin();
    }
    const_iterator end() const {
        ordina();
        return byte_.cend();
    }
    bool empty() const { return byte_.empty(); }
    size_t size() const {
        ordina();
        return byte_.size();
    }

  private:
    void ordina() const {
        if (ordinata_) return;
        std::sort(byte_.begin(), byte_.end(),
                  [](const value_type& x, const value_type& y) { return x.first < y.first; });
        std::vector<value_type> uniti;
        uniti.reserve(byte_.size());
        for (const value_type& b : byte_) {
            if (!uniti.empty() && uniti.back().first == b.first)
                uniti.back().second |= b.second;
            else
                uniti.push_back(b);
        }
        byte_ = std::move(uniti);
        ordinata_ = true;
    }

    mutable std::vector<value_type> byte_;
    mutable bool ordinata_ = true;
};

}  // namespace talven::editors
