// The sorting of a failure into the user's, out of memory and the program's own.
#include "app/failure_kind.h"

#include <new>
#include <stdexcept>

#include "app/page_file.h"
#include "catalog/style_file_problem.h"
#include "engine/inscription.h"

namespace inscriber {
inline namespace app {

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

}  // namespace app
}  // namespace inscriber
