#pragma once
// The free-SQL console: a maintenance screen where a user types SQL and runs it on the
// connected database. A query's rows show in the grid; the work stays in one transaction until
// "Commit" or "Rollback", and every committed batch is logged in SYS_SCRIPT with the user and
// the time. Only users allowed by PermissaoConsoleSQL may open it.

#include "widgets/TPNForm.h"

#include <QString>

class QSplitter;
class TOtr_SQLDML;
class TOtr_SysScriptLog;
class TPNButton;
class TPNGrid;
class TPNMemo;
class TPNPanel;

// Whether the logged-in user may open the console: any statement runs with the connection's
// rights. Administrators only, until the module permissions decide it.
bool PermissaoConsoleSQL();

class TfOtr_SQLDML : public TPNForm {
    Q_OBJECT

public:
    // Raises TExceptionValidacao "ACESSO RESTRITO!" for a user PermissaoConsoleSQL refuses.
    explicit TfOtr_SQLDML(QWidget *AOwner = nullptr);

    TOtr_SQLDML *Console() const { return fSQLDMLotr; }
    const QString &Log() const { return FLog; }

    void Btn_AbrirClick(QObject *Sender);
    void Btn_ExecuteClick(QObject *Sender);
    void Btn_commitClick(QObject *Sender);
    void Btn_RollbackClick(QObject *Sender);
    // Raises Exception "Falha ao exportar o grid!" when the file cannot be written.
    void Btn_SalvarClick(QObject *Sender);

private:
    void FormCreate();
    void CriarControles();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    // Adds the pressed button's marker and text to the log; "Commit" writes the log row.
    void InsertLog(QObject *pBotao);
    void GravarLog();

    QSplitter *Splitter1 = nullptr;
    TPNGrid *DBGrid = nullptr;
    TPNPanel *Panel1 = nullptr;
    TPNMemo *Mm_SQLText = nullptr;
    TPNPanel *Panel2 = nullptr;
    TPNButton *Btn_Abrir = nullptr;
    TPNButton *Btn_Rollback = nullptr;
    TPNButton *Btn_commit = nullptr;
    TPNButton *Btn_Salvar = nullptr;
    TPNButton *Btn_Execute = nullptr;
    TOtr_SysScriptLog *FSysScript = nullptr; // owned
    TOtr_SQLDML *fSQLDMLotr = nullptr; // owned
    QString FLog;
};
