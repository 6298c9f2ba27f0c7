package com.quobrin.stage;

import java.util.ArrayList;
import java.util.List;

/** Every call the native side makes into our Java classes, in order, with the calling thread. */
public final class JavaCalls {
  /** One call: the method's name, its String argument (or null) and the thread it came on. */
  public static final class Call {
    public final String method;
    public final String argument;
    public final String thread;

    Call(String method, String argument, String thread) {
      this.method = method;
      this.argument = argument;
      this.thread = thread;
    }

    @Override
    public String toString() {
      return argument == null ? method : method + "(" + argument + ")";
    }
  }

  private static final List<Call> calls = new ArrayList<>();

  private JavaCalls() {}

  public static synchronized void record(String method, String argument) {
    calls.add(new Call(method, argument, Thread.currentThread().getName()));
  }

  public static synchronized List<Call> all() {
    return new ArrayList<>(calls);
  }

  public static synchronized List<String> names() {
    List<String> names = new ArrayList<>();
    for (Call c : calls) names.add(c.method);
    return names;
  }

  public static synchronized void clear() {
    calls.clear();
  }
}
