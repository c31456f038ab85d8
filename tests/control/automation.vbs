' The control as VBScript sees it. Exits with 42 only if every expectation holds.
Option Explicit
Dim zip, code, failures
failures = 0

Sub Expect(what, found, expected)
  If found <> expected Then
    WScript.Echo what & ": found '" & found & "', expected '" & expected & "'"
    failures = failures + 1
  End If
End Sub

Function ErrorOf(text)
  On Error Resume Next
  zip.LoadZipCode text
  ErrorOf = Err.Number & " " & Err.Description
End Function

Set zip = CreateObject("Wendlore.Wendmoor")
Expect "without a container", zip.StateAbbreviated, False

zip.LoadZipCode "10021"
Expect "a literal", zip.City & ", " & zip.State, "New York, New York"

code = " 00501 "
zip.LoadZipCode code
zip.StateAbbreviated = True
Expect "a variable", zip.City & ", " & zip.State & ", " & zip.AreaCode, "Holtsville, NY, 516"
Expect "the variable afterwards", code, " 00501 "

code = 90210
zip.LoadZipCode code
Expect "a number", zip.City, "Beverly Hills"
Expect "the number afterwards", TypeName(code), "Long"

Expect "letters", ErrorOf("12abc"), "13 Type mismatch"
Expect "eleven nines", ErrorOf("99999999999"), "6 Overflow"
Expect "after the errors", zip.City, "Beverly Hills"

' A script that stops at an error exits with 0, so success has a status of its own.
If failures = 0 Then WScript.Quit 42
