/*
 * Checks a link's scheme, records the link and, once opening is turned on, starts xdg-open for it
 * without waiting. The child processes are remembered and collected at later launches.
 */
#include "platform/system/links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/core/log.h"

namespace platform::Links {
namespace {

bool reallyOpens = false;
std::vector<std::string> opened;
/// Openers not yet waited for. Each is reaped at the next launch once it has ended, rather than by
/// a thread that would outlive the game.
std::vector<pid_t> openers;

void ReapEnded() {
    // With WNOHANG, 0 means that the child is still running. Its own id or an error means that
    // there is nothing left to wait for.
    std::erase_if(openers, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

void Launch(std::string url) {
    std::string program = "xdg-open";
    // The link is one argument and passes through no shell, so characters such as "&" reach
    // xdg-open unchanged.
    const std::array<char*, 3> arguments = {program.data(), url.data(), nullptr};
    ReapEnded();
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Warning("Cannot open {}: xdg-open is missing", url);
        return;
    }
    openers.push_back(child);
}

}  // namespace

void Open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") &&
        !url.starts_with("mailto:")) {
        Log::Warning("Not a web or mail link: {}", url);
        return;
    }
    opened.push_back(url);
    if (reallyOpens) {
        Launch(url);
    }
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        // Works byte by byte: a space becomes "%20", and an "é" in UTF-8 becomes "%C3%A9".
        const bool plain = (byte < 0x80 && std::isalnum(byte)) ||
                           std::string_view("-._~").find(byte) != std::string_view::npos;
        escaped += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

void SetOpening(bool opening) { reallyOpens = opening; }

const std::vector<std::string>& Opened() { return opened; }

}  // namespace platform::Links
