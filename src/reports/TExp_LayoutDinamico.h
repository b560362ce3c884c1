#pragma once
// Carries a stored layout, or a dynamic report with its layout and filters, from the house's
// database into another Firebird database of the house (a test or customer-preparation base)
// under the same ids. The login names a database user and an application user of the
// destination; its passwords are kept only until the next export, a disconnection or the end
// of the worker. An export is one destination transaction: all of it lands, or nothing.
//
// Installation settings read here (each falls back to its default when unset):
//   "DOMINIO_INTERNO"   the house's internal domain: a destination host must be that name or
//                       end in "." followed by it (default "norvia.local")

#include "core/TTipoComumEnums.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"

#include <QObject>
#include <QPointer>
#include <QString>

class TAbsDataBase;

class TExp_LayoutDinamico : public QObject {
    Q_OBJECT

public:
    explicit TExp_LayoutDinamico(QObject *pOwner = nullptr);
    ~TExp_LayoutDinamico() override;

    // The house's internal domain, without a leading dot.
    static QString DominioInterno();
    // Whether pHost (a port after a slash aside) is pDominio or a name under it, letter case
    // aside; an empty domain admits no host.
    static bool HostDoDominio(const QString &pHost, const QString &pDominio);

    // Connects the destination, checks the application user there in the password scheme the
    // user has and keeps the login; the destination is disconnected again in every case. A
    // connection refused raises the connection layer's error; an unknown user or a wrong
    // password raises "Usuário do Sistema não encontrado!".
    bool SetConection(const QString &pIP, const QString &pAlias, const QString &pUsuario,
        const QString &pSenha, int pPorta, const QString &pUsuarioSistema, const QString &pSenhaSistema);
    bool Logado() const { return FUsuarioSisID != 0; }
    // Forgets the login, passwords included.
    void EsquecerLogin();

    void Conectar();
    void Desconectar();
    // Whether both the destination and the default database have the report tables.
    bool VerificaTabelaRelDinamico();

    // Exports report pLayout when the kind is 17, layout pLayout otherwise, and shows the
    // notice of success. The login is forgotten afterwards, whatever the outcome.
    void Execute(int pLayout);

    TRelatorioDinamicoModelo FModelo = TRelatorioDinamicoModelo::TRDinTp_Todos;

private:
    bool TemTabelasRelatorio(TAbsDataBase &pBase);
    bool LerOrigem(const QString &pTabela, const QString &pChave, int pValor);
    void Gravar(TAbsTransaction &pDestino, const QString &pTabela, const QStringList &pColunas);
    int ValorOrigem(const QString &pCampo) const;
    void ExportarPasta(TAbsTransaction &pDestino, int pPasta, const QString &pMensagem);
    void ExportarPastaComEmpresa(TAbsTransaction &pDestino, int pPasta);
    void ExportarItem(TAbsTransaction &pDestino, int pLayout);
    void ExportarLayout(TAbsTransaction &pDestino, int pLayout);
    void ExportarRelatorio(TAbsTransaction &pDestino, int pRelatorio);

    QString FIP;
    QString FAlias;
    QString FUsuario;
    QString FSenha;
    int FPorta = 0;
    QString FUsuarioSistema;
    // In the form the destination stores it (scrambled or hashed).
    QString FSenhaSistema;
    int FUsuarioSisID = 0;

    TAbsDataBase *FDestino_BD = nullptr;
    // Owned by the default connection, which may go first at the program's end.
    QPointer<TAbsTransaction> FOrigem_Trans;
    QPointer<TAbsQuery> FOrigem_Query;
};
