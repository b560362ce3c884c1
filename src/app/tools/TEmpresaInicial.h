#pragma once
// What a company's own database holds before its first login, beside the schema: the own
// company with its fiscal profile, the parameter row and the company's printing parameters
// with the values a new row of each starts with, the everyday order types, and the first
// administrator as an employee of the company. Without them the login reads empty tables and
// the user screen finds no employee to give a user to.

#include <QString>
#include <QStringList>

class TFbAttachment;

struct TEmpresaPropria {
    QString Nome;
    QString CNPJ; // as stored: with its mask
};

struct TAdministradorInicial {
    QString Nome;
    QString Senha;
};

namespace EmpresaInicial {

// The name as the screens keep it (upper case, trimmed) and the CNPJ with its mask; a
// TExceptionValidacao says what is wrong with either.
TEmpresaPropria Validar(const QString &pNome, const QString &pCNPJ);

// In one transaction, on a database that has just received the schema.
void Preparar(
    TFbAttachment &pBanco, const TEmpresaPropria &pEmpresa, const TAdministradorInicial &pAdministrador);

// True when the database has the tables of the rows above (a schema of the project, not a
// test's small one).
bool TemTabelas(TFbAttachment &pBanco);
// True when the database holds no own company.
bool SemEmpresa(TFbAttachment &pBanco);
// The parameter row and the printing parameters of each own company where they are missing,
// and the order types when there are none; the lines say what was added.
QStringList Completar(TFbAttachment &pBanco);
// The own company a database without one gets at its upgrade, with the parameter rows.
void IncluirEmpresa(TFbAttachment &pBanco, const TEmpresaPropria &pEmpresa);

} // namespace EmpresaInicial
