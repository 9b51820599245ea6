// The sorting of a failure into the user's, out of memory and the program's own.
#include "failure_kind.h"

#include <new>
#include <stdexcept>

#include "inscription.h"
#include "page_file.h"
#include "style_file_problem.h"

namespace inscription {

Failure FailureOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const RenderError& renderError) {
    return {FailureKind::kUsers, renderError.what()};
  } catch (const SaveError& saveError) {
    return {FailureKind::kUsers, saveError.what()};
  } catch (const StyleFileUnusable& unusable) {
    return {FailureKind::kUsers, unusable.what()};
  } catch (const std::bad_alloc&) {
    return {FailureKind::kOutOfMemory, "out of memory"};
  } catch (const std::exception& fault) {
    return {FailureKind::kProgram, fault.what()};
  } catch (...) {
    return {FailureKind::kProgram, {}};
  }
}

}  // namespace inscription
