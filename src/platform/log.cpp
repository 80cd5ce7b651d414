/*
 * Keeps one logger for the whole process; until openLog has succeeded, lines are silently dropped.
 */
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "platform/device.h"

namespace vigil {
namespace {

constexpr size_t kLogBytes = 1 << 20;

std::unique_ptr<spdlog::logger> deviceLog;

}  // namespace

void openLog(const std::filesystem::path& directory) {
  try {
    // When the file would outgrow kLogBytes it is renamed and a new one started, with one older
    // file kept.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(directory / "vigil.log", kLogBytes, 1);
    deviceLog = std::make_unique<spdlog::logger>("vigil", std::move(sink));
    deviceLog->set_pattern("%Y-%m-%d %T %l: %v");
    // Writes out every line at once, so the last ones survive a crash.
    deviceLog->flush_on(spdlog::level::info);
    // A full disk is reported once, by the preferences, not for every line.
    deviceLog->set_error_handler([](const std::string&) {});
  } catch (const spdlog::spdlog_ex&) {
    deviceLog.reset();
  }
}

void logInfo(std::string_view line) {
  if (deviceLog) deviceLog->info(line);
}

void logWarning(std::string_view line) {
  if (deviceLog) deviceLog->warn(line);
}

}  // namespace vigil
