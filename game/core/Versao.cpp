namespace zunko
{
/// Shown in the log at start-up.
const char* VersaoDoJogo()
{
    return "0.1";
}
} // namespace zunko
