// The members of the library's old reference-counted string that its
// exception classes use, instantiated here from the library's own headers.
// std::logic_error and std::runtime_error keep their message in that string,
// and the library defines its members only in one explicit instantiation of
// the whole class (cow-string-inst.o, 32 KB, with random.o behind it), which
// the first use of any member would link in whole. With these definitions in
// place the link leaves it out: the exception classes stay the library's own,
// with the library's messages, at about 1.5 KB.
//
// The list is what the exception classes' object (cow-stdexcept.o) calls and
// what these members call in turn, whether or not the compiler inlines them.
// A library that needs another member links cow-string-inst.o again, and
// cmake/check_library_parts.cmake then stops the build naming the member.

// The old string, as the library's exception classes hold it. It must be
// chosen before the first library header.
#define _GLIBCXX_USE_CXX11_ABI 0
#include <string>

namespace std {

// Made, copied, assigned and released: what an exception's message goes through.
template string::_Rep* string::_Rep::_S_create(size_type, size_type, const allocator<char>&);
template char* string::_S_construct(size_type, char, const allocator<char>&);
template char* string::_Rep::_M_grab(const allocator<char>&, const allocator<char>&);
template char* string::_Rep::_M_clone(const allocator<char>&, size_type);
template char* string::_Rep::_M_refcopy();
template string& string::assign(const string&);
template void string::swap(string&);
template void string::_Rep::_M_dispose(const allocator<char>&);
template void string::_Rep::_M_destroy(const allocator<char>&);

// What those call.
template bool string::_Rep::_M_is_leaked() const;
template void string::_Rep::_M_set_length_and_sharable(size_type);
template void string::_M_copy(char*, const char*, size_type);
template void string::_M_assign(char*, size_type, char);

}  // namespace std
