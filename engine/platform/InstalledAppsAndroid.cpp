// Android: asks the package manager for the package's launch intent; an app with one is
// installed. Built only into the Android library (engine/platform/Sources.cmake leaves it out
// of the Linux build, which has no JNI); the Linux build uses InstalledAppsDesktop.cpp.
//
// activity.getPackageManager().getLaunchIntentForPackage(packageId) != null
// Any Java exception on the way is cleared and reported as a failed answer with the
// exception's message, which the caller logs and treats as "not installed".
#include <SDL.h>
#include <jni.h>

#include "engine/platform/InstalledApps.h"

namespace rv::installed_apps_backend {
namespace {

// The pending Java exception's message, and the exception cleared.
std::string TakeException(JNIEnv* env) {
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    if (!error) return "unknown error";
    std::string text = "no message";
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID getMessage =
        throwable ? env->GetMethodID(throwable, "getMessage", "()Ljava/lang/String;") : nullptr;
    if (getMessage) {
        auto message = static_cast<jstring>(env->CallObjectMethod(error, getMessage));
        if (env->ExceptionCheck()) env->ExceptionClear();
        if (message) {
            const char* chars = env->GetStringUTFChars(message, nullptr);
            if (chars) {
                text = chars;
                env->ReleaseStringUTFChars(message, chars);
            }
            env->DeleteLocalRef(message);
        }
    }
    if (throwable) env->DeleteLocalRef(throwable);
    env->DeleteLocalRef(error);
    return text;
}

InstalledAppAnswer Failed(JNIEnv* env, const char* fallback) {
    InstalledAppAnswer a;
    a.failed = true;
    a.error = env && env->ExceptionCheck() ? TakeException(env) : fallback;
    return a;
}

}  // namespace

bool HasPackageManager() { return true; }

InstalledAppAnswer Ask(const std::string& packageId) {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    if (!env) return Failed(nullptr, "no Java environment on this thread");
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!activity) return Failed(env, "no current activity");
    InstalledAppAnswer answer;
    jclass activityClass = env->GetObjectClass(activity);
    jmethodID getPackageManager =
        env->GetMethodID(activityClass, "getPackageManager", "()Landroid/content/pm/PackageManager;");
    jobject packageManager = getPackageManager ? env->CallObjectMethod(activity, getPackageManager) : nullptr;
    if (!packageManager || env->ExceptionCheck()) {
        answer = Failed(env, "no package manager");
    } else {
        jclass pmClass = env->GetObjectClass(packageManager);
        jmethodID getLaunchIntent = env->GetMethodID(pmClass, "getLaunchIntentForPackage",
                                                     "(Ljava/lang/String;)Landroid/content/Intent;");
        jstring id = env->NewStringUTF(packageId.c_str());
        jobject intent =
            (getLaunchIntent && id) ? env->CallObjectMethod(packageManager, getLaunchIntent, id) : nullptr;
        if (env->ExceptionCheck()) answer = Failed(env, "getLaunchIntentForPackage failed");
        else answer.installed = intent != nullptr;
        if (intent) env->DeleteLocalRef(intent);
        if (id) env->DeleteLocalRef(id);
        env->DeleteLocalRef(pmClass);
        env->DeleteLocalRef(packageManager);
    }
    env->DeleteLocalRef(activityClass);
    env->DeleteLocalRef(activity);  // SDL_AndroidGetActivity hands out a local reference
    return answer;
}

}  // namespace rv::installed_apps_backend
