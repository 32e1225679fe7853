#include "results/studentfields.h"

namespace quorbel {

namespace {

const QLatin1String kIdNumberField("ID number: ");
const QLatin1String kEmailField("E-mail: ");

} // namespace

QStringList studentIdentityFields(const StudentIdentity &student)
{
    QStringList fields;
    // A line break would end the "EOR" record for readers that do not take quotes.
    if (!student.idNumber.isEmpty())
        fields << kIdNumberField + student.idNumber.simplified();
    if (!student.email.isEmpty())
        fields << kEmailField + student.email.simplified();
    return fields;
}

bool readStudentIdentityField(QStringView field, StudentIdentity &student)
{
    if (field.startsWith(kIdNumberField)) {
        student.idNumber = field.mid(kIdNumberField.size()).trimmed().toString();
        return true;
    }
    if (field.startsWith(kEmailField)) {
        student.email = field.mid(kEmailField.size()).trimmed().toString();
        return true;
    }
    return false;
}

} // namespace quorbel
