package kingdoms;

import java.io.IOException;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.util.ArrayList;
import java.util.List;
import java.util.UUID;

/**
 * The least that a Java host needs; a channel adds its own sign-in, payment and pages. The game finds each
 * method by name and signature, calls it on the frame thread, and skips those that are missing.
 *
 * <pre>java -Djava.library.path=build/lib -Dkingdoms.account=NAME -jar build/lib/kingdoms-host.jar [FLAG...]</pre>
 */
public final class HostActivity {
  private static final int CLIENT_VERSION = 100;
  private static final int WLAN = 0;
  private static final int NO_NETWORK = 2;
  private static final int PAYMENT_FAILED = 3;
  private static final String NOT_READY = " ";

  private static final HostActivity activity = new HostActivity();
  private static String userId = NOT_READY;
  private static String token = NOT_READY;
  private boolean restarting;

  /** Plays the game on this thread until it ends, and returns its exit status. */
  private static native int run(String[] arguments);

  /** Makes {@link #run} return after the current step. */
  private static native void end();

  public static void main(String[] arguments) throws IOException, InterruptedException {
    System.loadLibrary("kingdoms");
    int status = run(arguments);
    System.exit(activity.restarting ? relaunch() : status);
  }

  /** The library's state lasts as long as the process, so a fresh game needs a new one. */
  private static int relaunch() throws IOException, InterruptedException {
    ProcessHandle.Info self = ProcessHandle.current().info();
    List<String> command = new ArrayList<>(List.of(self.command().orElseThrow()));
    command.addAll(List.of(self.arguments().orElseThrow()));
    return new ProcessBuilder(command).inheritIO().start().waitFor();
  }

  public static Object rtnActivity() {
    return activity;
  }

  public void ExitMyGame() {
    end();
  }

  public void RestartMyGame() {
    restarting = true;
    end();
  }

  public int checkNetworkInfo() throws SocketException {
    for (NetworkInterface network : NetworkInterface.networkInterfaces().toList()) {
      if (network.isUp()) return WLAN;
    }
    return NO_NETWORK;
  }

  public static void showToast(String text) {
    System.out.println(text);
  }

  public static int openUrl3() {
    return CLIENT_VERSION;
  }

  public static void startUserCenter() {
    userId = System.getProperty("kingdoms.account", System.getProperty("user.name"));
    token = UUID.randomUUID().toString().substring(0, 23);
  }

  public static String startUserCenter2(int request) {
    return userId;
  }

  public static String startUserCenter3(int request) {
    return token;
  }

  /** This host takes no payment. */
  public static String openUrl(int amount) {
    return "";
  }

  public static int openUrl2() {
    return PAYMENT_FAILED;
  }
}
