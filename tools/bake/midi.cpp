/*
 * Adds up how long a tune lasts from its raw MIDI bytes. A Reader eats its view from the front,
 * and cuts the file into chunks that are Readers of their own. Each track puts its tempo changes
 * into one shared map and gives its last tick. The latest of those ticks, rounded, is then turned
 * into seconds against the map, so all tracks must be read before any time is reckoned.
 */
#include "bake/midi.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace vigil::bake {
namespace {

constexpr uint32_t kMetaEvent = 0xff, kSetTempo = 0x51, kSystemExclusive = 0xf0;

struct Reader {
  std::string_view take(size_t count) {
    if (count > rest.size()) throw std::runtime_error("the MIDI file is cut short");
    const std::string_view bytes = rest.substr(0, count);
    rest.remove_prefix(count);
    return bytes;
  }
  uint32_t fixed(size_t count) {
    uint32_t value = 0;
    for (const unsigned char byte : take(count)) value = value << 8 | byte;
    return value;
  }
  uint32_t variable() {
    uint32_t value = 0, byte;
    do {
      byte = fixed(1);
      value = value << 7 | (byte & 0x7f);
    } while (byte & 0x80);
    return value;
  }
  Reader chunk() {
    take(4);
    return {take(fixed(4))};
  }

  std::string_view rest;
};

// Microseconds to a quarter note, from each tick on.
using Tempos = std::map<uint32_t, uint32_t>;

// Gives the tick of the track's end.
uint32_t readTrack(Reader track, Tempos& tempos) {
  uint32_t tick = 0, status = 0;
  while (!track.rest.empty()) {
    tick += track.variable();
    // A byte without the top bit is already the first operand of an event that repeats the last
    // status, so it must stay unread.
    if (track.rest.at(0) & 0x80) status = track.fixed(1);
    if (status == kMetaEvent) {
      const uint32_t kind = track.fixed(1);
      Reader body{track.take(track.variable())};
      if (kind == kSetTempo) tempos[tick] = body.fixed(3);
    } else if (status >= kSystemExclusive) {
      track.take(track.variable());
    } else {
      const bool hasOneOperand = (status & 0xe0) == 0xc0;
      track.take(hasOneOperand ? 1 : 2);
    }
  }
  return tick;
}

}  // namespace

double tuneSeconds(std::string_view midi) {
  Reader file{midi};
  Reader header = file.chunk();
  header.take(4);
  const uint32_t quarter = header.fixed(2), eighth = quarter / 2;
  Tempos tempos{{0, 500000}};
  uint32_t end = 0;
  while (!file.rest.empty()) end = std::max(end, readTrack(file.chunk(), tempos));
  // With 480 ticks to a quarter, an end at 1900 becomes (1900 + 120) / 240 * 240 = 1920.
  end = (end + eighth / 2) / eighth * eighth;

  double seconds = 0;
  for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
    if (tempo->first >= end) continue;
    // Walking backwards, each tempo holds from its own tick up to the start of the one after it.
    seconds += double(end - tempo->first) / quarter * tempo->second / 1e6;
    end = tempo->first;
  }
  return seconds;
}

}  // namespace vigil::bake
