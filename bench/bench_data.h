#pragma once
// Generated test pages shared by the benchmarks.

#include <QString>

namespace vt::bench {

// An HTML page of about `bytes` characters made of table rows with links,
// images and entities, CR LF line ends.
QString generatedPage(qsizetype bytes);

}  // namespace vt::bench
