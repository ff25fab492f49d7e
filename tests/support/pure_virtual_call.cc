// Compiled in the Microsoft ABI, where a pure virtual call goes to _purecall.

namespace {

struct Shape {
  Shape() {
    Shape* volatile unfinished = this;
    unfinished->Draw();
  }
  virtual void Draw() = 0;
};

struct Square : Shape {
  void Draw() override {}
};

}  // namespace

extern "C" void CallPureVirtual() {
  const Square square;
}
