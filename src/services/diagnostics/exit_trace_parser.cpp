/*
 * Turns raw exit data into short labels. For a not-responding trace, MainBlockFromText cuts out
 * the main thread's block; CompactTopFrames then walks its lines for the frames on top, and HintOf
 * searches the same block for keywords. Nothing is kept between calls. The helpers mostly return
 * views into the text they were given, so that text must outlive them.
 */
#include "services/diagnostics/exit_trace_parser.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/text/utf8.h"

namespace ExitTraceParser {
namespace {

using Text = std::string_view;

constexpr std::size_t maxBlockLength = 16384;
constexpr int maxTagLength = 40;
constexpr int maxFramesLength = 100;

// The position is the platform's reason code, so the order must not change: 6 gives "anr".
constexpr Text reasonNames[] = {"unknown",
                                "exit_self",
                                "signaled",
                                "low_memory",
                                "crash",
                                "crash_native",
                                "anr",
                                "initialization_failure",
                                "permission_change",
                                "excessive_resource_usage",
                                "user_requested",
                                "user_stopped",
                                "dependency_died",
                                "other",
                                "freezer",
                                "package_state_change",
                                "package_updated"};

// Matched as prefixes, so an entry that ends in a dot covers whatever lies beneath it.
constexpr Text waitFramePrefixes[] = {"java.lang.Object.wait",
                                      "java.lang.Thread.parkFor",
                                      "java.lang.Thread.sleep",
                                      "java.lang.Thread.join",
                                      "sun.misc.Unsafe.park",
                                      "jdk.internal.misc.Unsafe.park",
                                      "java.util.concurrent.locks.",
                                      "java.util.concurrent.Semaphore.",
                                      "java.util.concurrent.CountDownLatch."};

/// The first keyword that the block holds decides.
constexpr std::pair<Text, Text> hintsByKeyword[] = {
    {"NotifyPause", "engine_pause"},
    {"updateDisplayInternal", "surface"},
    {"cleanupResourcesForDestroy", "destroy"},
    {"tryAcquire", "engine_pause"},
    {"GC_lock", "gc_lock"},
    {"GC_register", "gc_lock"},
    {"WebView", "webview"},
    {"chromium", "webview"},
    {"QueuedWork", "queued_work"},
    {"nativeInjectEvent", "input_native"},
    {"BinderProxy.transact", "binder"},
    {"MessageQueue.nativePollOnce", "idle"},
};

std::string Shortened(Text text, int length) {
    // Made valid before it is cut, so that the cut works on well-formed characters.
    return std::string(Utf8::Prefix(Utf8::MakeValid(text), length));
}

Text TrimStart(Text text) {
    // For a text of blanks the search finds nothing, and the minimum turns that into the text's
    // end, which gives an empty view instead of an exception.
    return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

/// A mark at the very start, or none, leaves the text whole.
Text CutAt(Text text, std::size_t position) {
    return position == 0 ? text : text.substr(0, position);
}

Text AfterLast(Text text, Text mark) {
    const std::size_t position = text.rfind(mark);
    return position == Text::npos ? text : text.substr(position + mark.size());
}

bool IsWaitFrame(Text frame) {
    return std::ranges::any_of(waitFramePrefixes,
                               [&](Text prefix) { return frame.starts_with(prefix); });
}

/// The class and the method, without the package.
Text ShortJavaFrame(Text frame) {
    const std::size_t lastDot = frame.rfind('.');
    if (lastDot == Text::npos || lastDot == 0) return frame;
    // "java.util.ArrayList.get" gives "ArrayList.get". With a single dot the second search finds
    // nothing, and npos + 1 wraps to 0, which keeps the frame whole.
    return frame.substr(frame.rfind('.', lastDot - 1) + 1);
}

/// What the parenthesis that starts `text` encloses.
Text Enclosed(Text text) {
    // Depth is counted so that a parameter list inside does not end the text early: "(f(int)+8)"
    // gives "f(int)+8". A parenthesis left open gives an empty text.
    int depth = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        depth += (text[index] == '(') - (text[index] == ')');
        if (depth == 0) return text.substr(1, index - 1);
    }
    return {};
}

Text SymbolOf(Text rest) {
    // Where a frame has no symbol, the build id or the offset can be the first thing in
    // parentheses, and it must not pass for a name.
    if (!rest.starts_with('(') || rest.starts_with("(BuildId") || rest.starts_with("(offset"))
        return {};
    Text symbol = Enclosed(rest);
    // "art::Foo::Bar(int)+24" loses its offset, then its parameters, then its scope, and leaves
    // "Bar". The parameters go before the scope because they may contain "::" themselves.
    symbol = CutAt(symbol, symbol.rfind('+'));
    return AfterLast(CutAt(symbol, symbol.find('(')), "::");
}

/// "library:symbol"; empty for a frame that tells nothing.
std::string ShortNativeFrame(Text line) {
    // "native: #00 pc 0001 /system/lib64/libfoo.so (Bar+16)" gives "libfoo:Bar". The path is found
    // by the blank and slash before it.
    const std::size_t start = line.find(" /");
    if (start == Text::npos) return {};
    line.remove_prefix(start + 1);
    const Text path = line.substr(0, line.find(' '));
    // The second cut serves a library loaded from inside a package: "base.apk!libx.so" becomes
    // "libx.so".
    Text library = AfterLast(AfterLast(path, "/"), "!");
    if (constexpr Text suffix = ".so"; library.ends_with(suffix))
        library.remove_suffix(suffix.size());
    if (library == "libc") return {};
    const Text symbol = SymbolOf(TrimStart(line.substr(path.size())));
    return fmt::format("{}:{}", library, symbol.empty() ? "?" : symbol);
}

}  // namespace

std::string ReasonName(int code) {
    // A code beyond the table stays readable: 42 gives "r42".
    const bool known = code >= 0 && code < std::ssize(reasonNames);
    return known ? std::string(reasonNames[code]) : fmt::format("r{}", code);
}

std::string ProcessTag(Text processName, Text packageName) {
    if (processName.empty() || processName == packageName) return "main";
    // "com.x:push" gives "push". Without a colon npos + 1 wraps to 0, and the whole name is kept.
    return Shortened(processName.substr(processName.find(':') + 1), maxTagLength);
}

std::optional<std::string> MainBlockFromText(Text trace) {
    if (trace.empty()) return std::nullopt;
    if (!trace.starts_with("\"main\"")) {
        // The line feed is part of the search, so the quoted name counts only at the start of a
        // line, where a thread's header stands.
        const std::size_t lineFeed = trace.find("\n\"main\"");
        if (lineFeed == Text::npos) return "";
        trace.remove_prefix(lineFeed + 1);
    }
    // A blank line ends the block. The minimum also covers a trace that has none, and caps a very
    // long block.
    return std::string(trace.substr(0, std::min(trace.find("\n\n"), maxBlockLength)));
}

std::string CompactTopFrames(Text block, int count) {
    constexpr Text managedMark = "at ";
    std::vector<std::string> managed;
    std::vector<std::string> native;
    std::istringstream lines{std::string(block)};
    std::string text;
    std::getline(lines, text);  // the thread's header
    // Both kinds are gathered in one pass, since it is known only at the end whether any managed
    // frame was found. Enough managed frames end the walk; enough native ones do not.
    while (std::ssize(managed) < count && std::getline(lines, text)) {
        Text line = TrimStart(text);
        if (line.starts_with(managedMark)) {
            line.remove_prefix(managedMark.size());
            const Text frame = CutAt(line, line.find('('));
            // The frame is a view into `text`, which the next line overwrites, so the list must
            // hold strings of its own.
            if (!IsWaitFrame(frame)) managed.emplace_back(ShortJavaFrame(frame));
        } else if (line.starts_with("native:") && std::ssize(native) < count) {
            if (auto frame = ShortNativeFrame(line); !frame.empty()) native.push_back(frame);
        }
    }
    return Shortened(fmt::to_string(fmt::join(managed.empty() ? native : managed, ">")),
                     maxFramesLength);
}

std::string HintOf(const std::optional<std::string>& block) {
    if (!block) return "no_trace";
    if (block->empty()) return "no_main";
    // The whole block is searched, not just the reported frames, and the table's order decides: a
    // block with both "WebView" and the idle poll gives "webview".
    for (const auto& [keyword, hint] : hintsByKeyword) {
        if (block->find(keyword) != Text::npos) return std::string(hint);
    }
    return "other";
}

}  // namespace ExitTraceParser
