#pragma once
// The sound output library's functions, loaded with the first output opened: a process that
// plays silently never loads the library.

#include <AL/al.h>
#include <AL/alc.h>

namespace engine {

// Every function of the library the engine calls.
#define ENGINE_OPEN_AL_FUNCTIONS(X) \
    X(alBufferData)                 \
    X(alDeleteBuffers)              \
    X(alDeleteSources)              \
    X(alGenBuffers)                 \
    X(alGenSources)                 \
    X(alGetError)                   \
    X(alGetSourcei)                 \
    X(alSourcePause)                \
    X(alSourcePlay)                 \
    X(alSourceQueueBuffers)         \
    X(alSourceStop)                 \
    X(alSourceUnqueueBuffers)       \
    X(alSourcef)                    \
    X(alSourcei)                    \
    X(alcCloseDevice)               \
    X(alcCreateContext)             \
    X(alcDestroyContext)            \
    X(alcGetString)                 \
    X(alcMakeContextCurrent)        \
    X(alcOpenDevice)

struct OpenAl {
#define ENGINE_OPEN_AL_MEMBER(name) decltype(&::name) name = nullptr;
    ENGINE_OPEN_AL_FUNCTIONS(ENGINE_OPEN_AL_MEMBER)
#undef ENGINE_OPEN_AL_MEMBER

    /// The library with every function above, loaded on the first call; null (logged once) when
    /// it or one of its functions is missing.
    static const OpenAl* load();
};

/// The loaded library: only for code that runs once an output is open.
const OpenAl& al();

}  // namespace engine
