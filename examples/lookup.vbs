' Prints the city, state and area code of each ZIP code on the command line.
' With Wendmoor.ocx registered, run it with the 32-bit script host:
'
'   %windir%\SysWOW64\cscript //nologo lookup.vbs 10021 00501
Option Explicit
Dim zip, code, index, status

If WScript.Arguments.Count = 0 Then
  WScript.Echo "Usage: lookup ZIPCODE..."
  WScript.Quit 2
End If

Set zip = CreateObject("Wendlore.Wendmoor")
zip.StateAbbreviated = True

status = 0
On Error Resume Next
For index = 0 To WScript.Arguments.Count - 1
  code = WScript.Arguments.Item(index)
  zip.LoadZipCode code
  If Err.Number <> 0 Then
    WScript.Echo code & ": error " & Err.Number & ", " & Err.Description
    Err.Clear
    status = 1
  ElseIf zip.City = "" Then
    WScript.Echo code & ": not in the directory"
  Else
    WScript.Echo code & ": " & zip.City & ", " & zip.State & ", area code " & zip.AreaCode
  End If
Next
WScript.Quit status
