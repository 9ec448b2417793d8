import java.util.ArrayList;
import java.util.List;

/** A host that records what the bridge calls. Its argument is the path of the native half. */
public final class BridgeTest {
  private static final List<String> calls = new ArrayList<>();

  /** Calls the host, and returns one line for each result. An exception left pending is thrown here. */
  private static native String callTheHost();

  /** Of another class than the static methods, so that neither kind can pass for the other. */
  private static final class Activity {
    int checkNetworkInfo() { return 2; }
    void ExitMyGame() { calls.add("exit"); }
  }

  static Object rtnActivity() { return new Activity(); }
  static void showToast(String text) { calls.add(text); }
  static void user_cho_zone(int zone) { calls.add("zone " + zone); }
  static int openUrl3() { return 107; }
  static String startUserCenter2(int request) { return "诸葛𠀀" + request; }
  static String startUserCenter3(int request) { return null; }
  static void openfunction(String otherSignature) { calls.add("wrong method"); }
  static int openUrl2() { throw new IllegalStateException("a fault of the host, on purpose"); }

  private static void expect(List<String> actual, String... expected) {
    if (!actual.equals(List.of(expected))) throw new AssertionError(actual + " is not " + List.of(expected));
  }

  public static void main(String[] arguments) {
    System.load(arguments[0]);
    expect(callTheHost().lines().toList(),
        "toast true", "zone true", "version 107", "user 诸葛𠀀823", "token none", "network 2", "exit true",
        "missing static false", "missing on the activity false", "other signature false", "throwing -1");
    expect(calls, "元宝不足𠀀!", "zone 3", "exit");
  }
}
