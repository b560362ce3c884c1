#include "config/TSysCfgNorviaLoader.h"

#include "config/TSysCfgNorvia.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"

#include <QStringList>

namespace {

const QStringList kSqlUsuario = {
    QStringLiteral("SELECT"),
    QStringLiteral("  USU.ID        AS USUARIO_ID,"),
    QStringLiteral("  USU.NOME      AS USUARIO_NOME,"),
    QStringLiteral("  CAD.ID        AS CADASTRO_ID,"),
    QStringLiteral("  CAD.FANTASIA  AS CADASTRO_NOME,"),
    QStringLiteral("  FUN.ID        AS FUNCAO_ID,"),
    QStringLiteral("  FUN.DESCRICAO AS FUNCAO_DESCRICAO,"),
    QStringLiteral("  CDD.ID        AS DEPARTAMENTO_ID,"),
    QStringLiteral("  CDD.DESCRICAO AS DEPARTAMENTO_DESCRICAO,"),
    QStringLiteral("  SDI.GRAU,"),
    QStringLiteral("  FUN.TIPO      AS CARGO"),
    QStringLiteral("FROM SYS_USUARIO USU"),
    QStringLiteral("LEFT JOIN CADASTRO                 CAD ON (CAD.ID = USU.FK_FUNCIONARIO)"),
    QStringLiteral("LEFT JOIN CADASTRO_FUNCIONARIO     CDF ON (CAD.ID = CDF.FK_CADASTRO)"),
    QStringLiteral("LEFT JOIN CADASTRO_FUNCAO          FUN ON (FUN.ID = CDF.FK_FUNCAO)"),
    QStringLiteral("LEFT JOIN CADASTRO_DEPARTAMENTO    CDD ON (CDD.ID = CDF.FK_DEPARTAMENTO)"),
    QStringLiteral("LEFT JOIN SUPORTE_DEPTO_INTEGRANTE SDI ON (CAD.ID = SDI.FK_CADASTRO)"),
    QStringLiteral("WHERE USU.ID = :ID"),
};

quint8 OrdinalOu255(TDataSet &pDtSet, const QString &pCampo)
{
    const TField *campo = pDtSet.FindField(pCampo);
    return !campo || campo->IsNull() ? kNenhum : static_cast<quint8>(campo->AsInteger());
}

} // namespace

TSysCfgNorviaLoader::TSysCfgNorviaLoader(QObject *AOwner, TAbsDataBase *pBase)
    : TSysCfgLoaderDefault(AOwner, pBase)
    , FSQLUsuario(Transaction()->GetNewAbsSQL())
{
    FSQLUsuario->SetSQL(kSqlUsuario);
}

TSysCfgNorviaLoader::~TSysCfgNorviaLoader() = default;

void TSysCfgNorviaLoader::Load(TSysCfgNorvia &pSysCfg)
{
    TSysCfgNorviaUsuario &usuario = pSysCfg.Usuario();
    const TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
    Transaction()->StartTransaction();
    try {
        FSQLUsuario->Close();
        FSQLUsuario->ParamByName(QStringLiteral("ID")).SetAsInteger(logado.ID);
        FSQLUsuario->ExecQuery();
        usuario.UsuarioID = logado.ID;
        usuario.UsuarioNome = logado.Nome;
        TAbsSQL &linha = *FSQLUsuario;
        usuario.FuncionarioID = ReadInteger(&linha, QStringLiteral("CADASTRO_ID"));
        usuario.FuncionarioNome = ReadString(&linha, QStringLiteral("CADASTRO_NOME"), QString());
        usuario.FuncaoID = ReadInteger(&linha, QStringLiteral("FUNCAO_ID"));
        usuario.FuncaoNome = ReadString(&linha, QStringLiteral("FUNCAO_DESCRICAO"), QString());
        usuario.DepartamentoID = ReadInteger(&linha, QStringLiteral("DEPARTAMENTO_ID"));
        usuario.DepartamentoNome = ReadString(&linha, QStringLiteral("DEPARTAMENTO_DESCRICAO"), QString());
        usuario.Grau = static_cast<TSuporteDeptoGrau>(OrdinalOu255(linha, QStringLiteral("GRAU")));
        usuario.Cargo = static_cast<TCargoTipo>(OrdinalOu255(linha, QStringLiteral("CARGO")));
        FSQLUsuario->Close();
        Transaction()->Commit();
    } catch (Exception &e) {
        try {
            Transaction()->Rollback();
        } catch (...) {
            // The load's error is the one the caller must see.
        }
        e.SetMessage(QStringLiteral("Erro ao carregar configurações (Norvia)\r") + e.Message());
        throw;
    }
}
