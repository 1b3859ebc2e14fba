// Test helper: collects the stereo library's log lines of a block in list
// mode (the log is opened for the helper's lifetime).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tarvel/log/log.h"

namespace tarvel {

struct ListLog {
    ListLog() { LogOpen(); }
    ~ListLog() { LogClose(); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        int n = MessageList_Get(-1, nullptr, nullptr);
        for (int i = 0; i < n; ++i) {
            char buf[4096];
            std::int32_t len = sizeof buf;
            if (MessageList_Get(i, buf, &len) != 0) break;
            out.emplace_back(buf, static_cast<std::size_t>(len));
        }
        return out;
    }
};

}  // namespace tarvel
