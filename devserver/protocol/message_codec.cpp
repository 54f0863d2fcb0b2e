/*
 * Converts Message values to and from the game's byte format through the ChaineOctet writer and
 * reader of the shared network library. encodeMessage writes the code and then the fields in
 * order, and serverFrame puts a size prefix before that body. decodeMessage reads the two code
 * bytes, then one field per layout entry, and reports how many bytes it left unread.
 */
#include "devserver/protocol/message_codec.hpp"

#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks::devserver {
namespace {

std::span<const std::uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void writeFields(ChaineOctet& out, const std::vector<Field>& fields) {
  for (const Field& field : fields) {
    // Signed and unsigned fields of one width share a writer: the value is cast to 64 bits and cut
    // to that width, so an i16 of -1 goes out as the same two bytes as a u16 of 65535.
    const auto value = static_cast<std::uint64_t>(field.integer);
    switch (field.type) {
      case FieldType::Bool: out.eBool(field.integer != 0); break;
      case FieldType::U8:
      case FieldType::I8: out.e8(static_cast<std::uint32_t>(value)); break;
      case FieldType::U16:
      case FieldType::I16: out.e16(static_cast<std::uint32_t>(value)); break;
      case FieldType::U24: out.e24(static_cast<std::uint32_t>(value)); break;
      case FieldType::I32: out.e32(static_cast<std::uint32_t>(value)); break;
      case FieldType::I64: out.e64(value); break;
      case FieldType::Float: out.eFloat(field.real); break;
      case FieldType::Str: out.eChaine(field.bytes); break;
      case FieldType::Hex: out.eChaineOctet(ChaineOctet(asBytes(field.bytes))); break;
      // A compressed section writes its nested fields, recursively, into a buffer of its own and
      // compresses that buffer as one value.
      case FieldType::Zlib: {
        ChaineOctet section;
        writeFields(section, field.fields);
        out.eChaineOctetCompresse(section);
        break;
      }
    }
  }
}

Field readField(ChaineOctet& in, FieldType type) {
  Field field = integerField(type, 0);
  switch (type) {
    case FieldType::Bool: field.integer = in.lBool() ? 1 : 0; break;
    case FieldType::U8: field.integer = in.l8(); break;
    case FieldType::I8: field.integer = in.l8s(); break;
    case FieldType::U16: field.integer = in.l16(); break;
    case FieldType::I16: field.integer = in.l16s(); break;
    case FieldType::U24: field.integer = in.l24(); break;
    case FieldType::I32: field.integer = in.l32s(); break;
    case FieldType::I64: field.integer = in.l64s(); break;
    case FieldType::Float: field.real = in.lFloat(); break;
    case FieldType::Str: field.bytes = in.lChaine(); break;
    case FieldType::Hex: {
      // The rest of the message, undecoded; a length of 0 would ask the reader for a length prefix.
      const std::size_t reste = in.recupTaille() - in.recupPosition();
      if (reste == 0) break;
      const auto rest = in.lTableauOctets(reste);
      field.bytes.assign(rest.begin(), rest.end());
      break;
    }
    // A compressed section has no layout for its inner fields when read, so reading one always
    // throws.
    case FieldType::Zlib: throw MessageTextError("a compressed section cannot be decoded without its layout");
  }
  return field;
}

}  // namespace

std::vector<std::uint8_t> encodeMessage(const Message& message) {
  MsgZelk out = MsgZelk::nv(message.high, message.low);
  writeFields(out, message.fields);
  const auto bytes = out.octets();
  return {bytes.begin(), bytes.end()};
}

Message decodeMessage(std::span<const std::uint8_t> bytes, const std::vector<FieldType>& layout, std::size_t& unread) {
  MsgZelk in(bytes);
  Message message;
  message.high = in.l8();
  message.low = in.l8();
  for (const FieldType type : layout) message.fields.push_back(readField(in, type));
  // Bytes left after the layout's fields are not an error; the caller gets their count.
  unread = in.recupTaille() - in.recupPosition();
  return message;
}

std::vector<std::uint8_t> serverFrame(const Message& message) {
  const std::vector<std::uint8_t> body = encodeMessage(message);
  ChaineOctet frame;
  // The prefix holds the size of the body in bytes.
  frame.eDynNS(static_cast<std::uint32_t>(body.size()));
  frame.eChaineOctet(ChaineOctet(body));
  const auto bytes = frame.octets();
  return {bytes.begin(), bytes.end()};
}

}  // namespace lks::devserver
