// The in-game log viewer of debug builds: it keeps the last lines of the
// engine's log (level, channel, text) for a developer to read on the device.
// The start-up root makes it from its template in debug builds only, and it
// keeps itself across scene loads.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace quillfen {

class LogViewer : public engine::Component {
public:
    static constexpr std::string_view ClassName = "LogViewer";
    static constexpr std::size_t kMaxLines = 500;

    std::string_view TypeName() const override { return ClassName; }
    void Awake() override;
    void OnDestroy() override;

    // Test seam: the log viewer tests read the lines kept.
    const std::deque<std::string>& Lines() const { return lines_; }

private:
    std::deque<std::string> lines_;
    int sink_ = 0;
};

}  // namespace quillfen
