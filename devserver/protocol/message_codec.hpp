#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "devserver/protocol/message_text.hpp"

namespace lks::devserver {

// The wire form of a message (two code bytes, then the fields), written and read through the client
// library's byte buffer so that both ends share one encoding.
std::vector<std::uint8_t> encodeMessage(const Message& message);

// Reads the fields of `layout` after the code. Throws lks::ErreurZelk ("Dépassement du tampon") when
// the bytes run out. `unread` receives the count of bytes left after the last field.
Message decodeMessage(std::span<const std::uint8_t> bytes, const std::vector<FieldType>& layout, std::size_t& unread);

// The server → client frame: the message's length as an unsigned variable-length integer, then the message.
std::vector<std::uint8_t> serverFrame(const Message& message);

}  // namespace lks::devserver
