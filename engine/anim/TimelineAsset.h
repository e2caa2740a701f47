#pragma once
// A timeline asset: tracks of keyed activity and motion over time, played by a PlayableDirector,
// which binds track i to its bindings[i]. Lasts until the end of its last range or key.
//
//     { "type": "TimelineAsset", "tracks": [
//         { "name": "CutsceneCamera", "active": [ { "start": 0, "end": 4 } ],
//           "motion": [ { "property": "Position", "keys": [ {"time": 0, "value": [0, 2, -5]},
//                                                           {"time": 4, "value": [0, 2, 5]} ] } ] } ] }
#include "engine/anim/MotionChannel.h"
#include "engine/data/DataAsset.h"
#include "engine/data/JsonRecord.h"

#include <string>
#include <vector>

namespace engine {

struct TimeRange {
    float start = 0;  // seconds
    float end = 0;
};
CURBSIDE_RECORD(TimeRange, start, end);

struct TimelineTrack {
    std::string name;
    // The bound object is active inside these ranges and inactive outside them while the
    // timeline plays, and gets its own activity back when it stops. Empty: activity untouched.
    std::vector<TimeRange> active;
    std::vector<MotionChannel> motion;  // moves the bound object and its children
    float duration() const;
};
CURBSIDE_RECORD(TimelineTrack, name, active, motion);

class TimelineAsset final : public DataAsset {
public:
    std::vector<TimelineTrack> tracks;

    float duration() const;
};

}  // namespace engine
