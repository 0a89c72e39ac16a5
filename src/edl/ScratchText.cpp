// SPDX-License-Identifier: Apache-2.0
#include "ScratchText.h"

#include <cstring>

#include "OrvUtil.h"

namespace vantorel::edl {

ScratchText::~ScratchText() {
    if (data_ != inline_) OrvFree(data_);
}

bool ScratchText::Grow(std::size_t length) {
    // Doubling keeps a long comment to a few blocks, up to the largest
    // block a 32-bit size gives, so that a text grown line by line fits
    // as far as one put in at once.
    constexpr std::size_t kLargestBlock = 0xFFFFFFFFu;
    const std::size_t needed = length_ + length + 1;
    if (length > kLargestBlock || needed > kLargestBlock) return false;
    std::size_t wanted = capacity_ * 2;
    if (wanted > kLargestBlock) wanted = kLargestBlock;
    if (wanted < needed) wanted = needed;
    auto* block = static_cast<char*>(OrvAlloc(static_cast<std::uint32_t>(wanted)));
    if (block == nullptr) return false;
    std::memcpy(block, data_, length_);
    if (data_ != inline_) OrvFree(data_);
    data_ = block;
    capacity_ = wanted;
    return true;
}

}  // namespace vantorel::edl
