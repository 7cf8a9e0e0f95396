// Does nothing: the program exists for its link (see CMakeLists.txt).
int main()
{
    return 0;
}
