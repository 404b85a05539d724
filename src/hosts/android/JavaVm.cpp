/*
 * Holds the one VM pointer of the process, hands each calling thread its JNIEnv, and converts
 * strings between UTF-8 and Java's UTF-16. setJavaVm has to run first, because environment()
 * answers null until the pointer is set. The two converters work on the JNIEnv their caller passes
 * and share no state. A broken-off sequence in toJava and a lone surrogate in fromJava become
 * U+FFFD, and the conversion goes on.
 */
#include "hosts/android/JavaVm.h"

#include <string>
#include <vector>

namespace zelt::android {
namespace {

JavaVM* sm_vm = nullptr;

/// Detaches a thread that this library attached, when that thread ends.
struct Attachment {
    bool attached = false;
    ~Attachment()
    {
        if (attached && sm_vm)
            sm_vm->DetachCurrentThread();
    }
};

thread_local Attachment tl_attachment;

} // namespace

void setJavaVm(JavaVM* vm)
{
    sm_vm = vm;
}

JavaVM* javaVm()
{
    return sm_vm;
}

JNIEnv* environment()
{
    if (!sm_vm)
        return nullptr;
    void* env = nullptr;
    // A thread the VM already knows returns here with its flag untouched, so tl_attachment
    // detaches only threads attached below.
    if (sm_vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    if (sm_vm->AttachCurrentThread(&env, nullptr) != JNI_OK)
        return nullptr;
    tl_attachment.attached = true;
    return static_cast<JNIEnv*>(env);
}

jstring toJava(JNIEnv* env, const char* text)
{
    // NewStringUTF takes modified UTF-8, which differs from UTF-8 above the basic plane and for NUL: build the
    // UTF-16 text ourselves instead.
    std::vector<jchar> units;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text ? text : "");
    while (*bytes) {
        uint32_t code = *bytes++;
        int extra = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : code >= 0xC0 ? 1 : 0;
        if (code >= 0x80 && code < 0xC0) {
            units.push_back(0xFFFD);
            continue;
        }
        // Keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
        // continuation bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        code &= extra ? (0x3F >> extra) : 0x7F;
        bool valid = true;
        for (int index = 0; index < extra; ++index) {
            // The terminating NUL fails this test too, so a cut-off sequence never reads past the
            // end. The offending byte is not consumed and is decoded next as a start of its own.
            if ((*bytes & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (*bytes++ & 0x3F);
        }
        if (!valid || code > 0x10FFFF) {
            units.push_back(0xFFFD);
        } else if (code >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
            code -= 0x10000;
            units.push_back(static_cast<jchar>(0xD800 + (code >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(code));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    std::string result;
    for (jsize index = 0; index < length; ++index) {
        uint32_t code = units[index];
        // Joins a high surrogate with the low one after it, and the ++index below consumes that
        // second unit.
        if (code >= 0xD800 && code < 0xDC00 && index + 1 < length && units[index + 1] >= 0xDC00 &&
            units[index + 1] < 0xE000)
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++index] - 0xDC00);
        else if (code >= 0xD800 && code < 0xE000)
            code = 0xFFFD;
        if (code < 0x80) {
            result += static_cast<char>(code);
        } else if (code < 0x800) {
            result += static_cast<char>(0xC0 | (code >> 6));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            result += static_cast<char>(0xE0 | (code >> 12));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            result += static_cast<char>(0xF0 | (code >> 18));
            result += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    env->ReleaseStringChars(text, units);
    return result;
}

} // namespace zelt::android
