// Keeps the test kit library non-empty before any shared test code exists.
