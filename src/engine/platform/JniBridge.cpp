#include "engine/platform/JniBridge.h"

namespace engine {

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

/// The scope of one call: the thread's attachment, the method's lookup and the local references made on the way.
class StaticCall {
public:
    StaticCall(JavaVM& machine, JavaMethod target, const char* signature) : machine(machine) {
        void* found = nullptr;
        if (machine.GetEnv(&found, kJniVersion) == JNI_EDETACHED)
            attached = machine.AttachCurrentThread(&found, nullptr) == JNI_OK;
        env = static_cast<JNIEnv*>(found);
        framed = env && env->PushLocalFrame(kLocalReferences) == JNI_OK;
        owner = framed ? env->FindClass(target.className) : nullptr;
        method = owner ? env->GetStaticMethodID(owner, target.name, signature) : nullptr;
    }
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;
    ~StaticCall() {
        if (env)
            env->ExceptionClear();
        if (framed)
            env->PopLocalFrame(nullptr);
        if (attached)
            machine.DetachCurrentThread();
    }

    bool withInt(int argument) const {
        if (!method)
            return false;
        env->CallStaticVoidMethod(owner, method, jint{argument});
        return !env->ExceptionCheck();
    }

    std::optional<std::string> forString() const {
        if (!method)
            return std::nullopt;
        const auto answer = static_cast<jstring>(env->CallStaticObjectMethod(owner, method));
        if (env->ExceptionCheck() || !answer)
            return std::nullopt;
        std::string text(env->GetStringUTFLength(answer), '\0');
        env->GetStringUTFRegion(answer, 0, env->GetStringLength(answer), text.data());
        return text;
    }

private:
    static constexpr jint kLocalReferences = 4;

    JavaVM& machine;
    JNIEnv* env = nullptr;
    jclass owner = nullptr;
    jmethodID method = nullptr;
    bool attached = false;
    bool framed = false;
};

} // namespace

bool JniBridge::callVoid(JavaMethod method, int argument) {
    return StaticCall{machine, method, "(I)V"}.withInt(argument);
}

std::optional<std::string> JniBridge::callString(JavaMethod method) {
    return StaticCall{machine, method, "()Ljava/lang/String;"}.forString();
}

} // namespace engine

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    static engine::JniBridge bridge{*machine};
    return engine::kJniVersion;
}
