package com.quobrin.stage;

/** The engine's drawing surface: multi-touch on and off. */
public class StageGLSurfaceView {
  public static void multitouchon(String unused) {
    JavaCalls.record("multitouchon", unused);
  }

  public static void multitouchoff(String unused) {
    JavaCalls.record("multitouchoff", unused);
  }
}
