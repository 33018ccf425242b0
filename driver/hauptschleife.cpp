// The record loop (to come).
namespace oberstufe {}
