#pragma once

/* ZorvLW: compression and decompression of LW containers. */

#include <stdint.h>

#ifdef _WIN32
#define ZORVLW_CALL __stdcall
#ifdef ZORVLW_BUILDING
/* Exported by zorvlw.def (decorated 32-bit names) or zorvlw64.def. */
#define ZORVLW_API
#else
#define ZORVLW_API __declspec(dllimport)
#endif
#else
#define ZORVLW_CALL
#define ZORVLW_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes of every export. */
enum {
    LW_OK = 0,
    LW_NOT_SHORTER = 1,     /* encoding: the stream would not be shorter than the input */
    LW_NO_MEMORY = 2,       /* a heap allocation failed */
    LW_BAD_MAGIC = 3,       /* decoding: not an LW container */
    LW_INPUT_FILE = 4,      /* the input file could not be opened, sized or read */
    LW_OUTPUT_FILE = 5,     /* the output file could not be created or written */
    LW_BAD_ARGUMENT = 6     /* missing or zero argument, size mismatch, malformed stream, refused free */
};

/*
 * Progress receiver. On Windows the notify argument is a window handle that
 * receives the message; elsewhere it points to one of these (null = none).
 */
typedef struct LW_NotifyTarget {
    void (*fn)(void* ctx, unsigned msg);
    void* ctx;
} LW_NotifyTarget;

ZORVLW_API int32_t ZORVLW_CALL LW_MemoryEncode(const void* data, uint32_t size, void** container,
                                               uint32_t* containerSize, void* notify, uint32_t message);
ZORVLW_API int32_t ZORVLW_CALL LW_MemoryDecode(const void* container, uint32_t containerSize, void** data,
                                               uint32_t* dataSize, void* notify, uint32_t message);
ZORVLW_API int32_t ZORVLW_CALL LW_Encode(const void* data, uint32_t size, const char* destination, void* notify,
                                         uint32_t message);
ZORVLW_API int32_t ZORVLW_CALL LW_Decode(const char* source, void** data, uint32_t* dataSize, void* notify,
                                         uint32_t message);
ZORVLW_API int32_t ZORVLW_CALL LW_FileEncode(const char* source, const char* destination, void* notify,
                                             uint32_t message);
ZORVLW_API int32_t ZORVLW_CALL LW_FileDecode(const char* source, const char* destination, void* notify,
                                             uint32_t message);
ZORVLW_API int32_t ZORVLW_CALL LW_Free(void* buffer);

typedef int32_t(ZORVLW_CALL* LW_MemoryEncodeFn)(const void*, uint32_t, void**, uint32_t*, void*, uint32_t);
typedef int32_t(ZORVLW_CALL* LW_FreeFn)(void*);

#ifdef __cplusplus
}
#endif
