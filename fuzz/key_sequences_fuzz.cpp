// The terminal's input decoder over arbitrary bytes: every step takes at
// least one byte and no more than there are, gives a key of one byte or an
// extended key, and asks for more bytes only while more may follow.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/key_sequences.h"

namespace {

void decodeAll(std::string_view bytes, bool moreMayFollow) {
  while (!bytes.empty()) {
    const KeyDecode decode = decodeKeyBytes(bytes, moreMayFollow);
    FUZZ_CHECK(decode.status != KeyDecode::Status::Empty);
    if (decode.status == KeyDecode::Status::NeedMore) {
      FUZZ_CHECK(moreMayFollow);
      return;
    }
    FUZZ_CHECK(decode.consumed >= 1 && decode.consumed <= bytes.size());
    if (decode.status == KeyDecode::Status::Decoded) {
      FUZZ_CHECK(decode.key.size() == 1 || (decode.key.size() == 2 && decode.key[0] == '\0'));
    }
    bytes.remove_prefix(decode.consumed);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = bytesOf(data, size);
  FUZZ_CHECK(decodeKeyBytes({}, true).status == KeyDecode::Status::Empty);
  decodeAll(bytes, false);
  decodeAll(bytes, true);
  return 0;
}
