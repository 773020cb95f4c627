// Makes a named audio source on an object: a child object of that name carrying a
// positional AudioSource with the given distances, volume, clip and loop. It can start at
// once and remove itself when the clip has played (one-shot effects).
#pragma once
#include <memory>
#include <string>

namespace rv {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace rv

namespace rv::vehicle {

class AudioSourceCreator {
public:
    // minDistance/maxDistance in metres (0 and 0 make a plain 2D sound), volume 0..1.
    // A null object gives null and a log line; a null clip makes a silent source.
    static AudioSource* NewAudioSource(GameObject* go, const std::string& audioName, float minDistance,
                                       float maxDistance, float volume, std::shared_ptr<AudioClip> clip,
                                       bool loop, bool playNow, bool destroyAfterFinished);
};

}  // namespace rv::vehicle
