#pragma once

#include <jni.h>

#include <string>

namespace zelt::android {

/// Keeps the Java VM that loaded the library.
void setJavaVm(JavaVM* vm);
JavaVM* javaVm();

/// The environment of the calling thread, attaching it to the VM first when it is a native thread; the thread is
/// detached again when it ends. Null before the VM is known.
JNIEnv* environment();

/// A Java string made from UTF-8 text, or the UTF-8 text of a Java string. Neither keeps a reference.
jstring toJava(JNIEnv* env, const char* text);
std::string fromJava(JNIEnv* env, jstring text);

} // namespace zelt::android
