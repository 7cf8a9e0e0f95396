#include "Core/Utilities/Log/Log.h"

#include <filesystem>
#include <mutex>
#include <unordered_map>

#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

namespace vaar::log {
namespace {

enum class State : std::uint8_t { Buffering, Open, Closed };

struct Table {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<spdlog::logger>> channels;
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sink = MakeDistSink();
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> buffer;
    std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> file;
    State state = State::Buffering;

    Table() { StartBuffering(); }

    static std::shared_ptr<spdlog::sinks::dist_sink_mt> MakeDistSink()
    {
        return std::make_shared<spdlog::sinks::dist_sink_mt>();
    }

    void StartBuffering()
    {
        buffer = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kPreOpenLineLimit);
        buffer->set_level(spdlog::level::trace);
        sink->set_sinks({buffer});
        state = State::Buffering;
    }
};

Table& Channels()
{
    // Leaked on purpose: channels may be used from static destructors and
    // worker threads that outlive main.
    static Table* table = new Table();
    return *table;
}

}  // namespace

std::shared_ptr<spdlog::logger> Get(const std::string& name)
{
    Table& table = Channels();
    std::lock_guard lock(table.mutex);
    auto found = table.channels.find(name);
    if (found != table.channels.end())
        return found->second;
    auto logger = std::make_shared<spdlog::logger>(name, table.sink);
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::trace);
    table.channels.emplace(name, logger);
    return logger;
}

bool Open(const std::string& folder, std::string* error)
{
    Table& table = Channels();
    std::lock_guard lock(table.mutex);
    if (table.state == State::Open)
        return true;
    const std::string path = (std::filesystem::path(folder) / kLogFileName).string();
    std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> file;
    try {
        file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxFileBytes, kMaxFiles);
    } catch (const spdlog::spdlog_ex& ex) {
        if (error)
            *error = ex.what();
        return false;
    }
    file->set_level(spdlog::level::trace);
    if (table.buffer) {
        for (const auto& line : table.buffer->last_raw())
            file->log(line);
        file->flush();
    }
    table.file = file;
    table.buffer.reset();
    table.sink->set_sinks({file});
    table.state = State::Open;
    return true;
}

void Close()
{
    Table& table = Channels();
    std::lock_guard lock(table.mutex);
    if (table.file)
        table.file->flush();
    table.sink->set_sinks({});
    table.file.reset();
    table.buffer.reset();
    table.state = State::Closed;
}

bool IsOpen()
{
    Table& table = Channels();
    std::lock_guard lock(table.mutex);
    return table.state == State::Open;
}

std::string FilePath()
{
    Table& table = Channels();
    std::lock_guard lock(table.mutex);
    return table.file ? table.file->filename() : std::string();
}

void ResetForTests()
{
    Table& table = Channels();
    std::lock_guard lock(table.mutex);
    if (table.file)
        table.file->flush();
    table.file.reset();
    table.channels.clear();
    table.StartBuffering();
}

}  // namespace vaar::log
