/*
 * Gives the time in whole seconds, from the server if it has been heard from. A time too large for
 * an int becomes kLargestInt, the value isOffTheScale looks for.
 */
#include "game/meta/clock.h"

#include "game/core/saturating.h"
#include "game/core/save/realtime_database.h"
#include "platform/device.h"

namespace vigil {

int TimestampLocal01(const Device& device) { return saturate(device.system.epochMilliseconds() / 1000); }

int TimeStampLocal(const Device& device) {
  const int server = RealtimeDatabase::instance->serverTimeSec;
  return server != 0 ? server : TimestampLocal01(device);
}

bool isOffTheScale(int seconds) { return seconds == kLargestInt; }

}  // namespace vigil
