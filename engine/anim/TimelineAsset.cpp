/*
 * Works out how long a timeline lasts as the latest end among its tracks' ranges and channels, so
 * gaps count towards it and an empty timeline lasts 0.
 */
#include "engine/anim/TimelineAsset.h"

#include <algorithm>

namespace engine {

float TimelineTrack::duration() const {
    float longest = 0;
    for (const TimeRange& range : active) longest = std::max(longest, range.end);
    for (const MotionChannel& channel : motion) longest = std::max(longest, channel.duration());
    return longest;
}

float TimelineAsset::duration() const {
    float longest = 0;
    for (const TimelineTrack& track : tracks) longest = std::max(longest, track.duration());
    return longest;
}

}  // namespace engine
