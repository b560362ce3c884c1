// Registering the built-in modules, and those the dynamic reports declare, in SYS_MODULO,
// which every program of the house that shares the database registers its modules in.

#include "access/TModulosRelatorioDinamico.h"
#include "access/TPN_ControleUsuario.h"

#include "core/TDadosGerais.h"
#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "core/TPN_Threads.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

#include <QHash>
#include <QScopeGuard>

#include <atomic>
#include <memory>

namespace {

// Background runs started and not yet ended.
std::atomic<int> gSincronizacoes { 0 };

const QString kRecursoBloqueado = QStringLiteral("Recurso bloqueado!");

// What a SYS_MODULO row holds of the columns compared.
struct TLinhaModulo {
    int ID = 0;
    QString Descricao;
    int Tipo = 0;
    int Grupo = 0;
    int SubGrupo = 0;
    QString Sistema;
    int Permissao = 0;
    QString Referente;
};

QString Chave(const QString &pModulo)
{
    return pModulo.trimmed().toUpper();
}

QString Etiqueta(const TSysModulo &pModulo)
{
    return QStringLiteral("[%1]").arg(static_cast<int>(pModulo.SISTEMA));
}

QString Texto(const TField &pCampo)
{
    return pCampo.IsNull() ? QString() : pCampo.AsString();
}

int Inteiro(const TField &pCampo)
{
    return pCampo.IsNull() ? 0 : pCampo.AsInteger();
}

Variant ReferenteOuNulo(const TSysModulo &pModulo)
{
    return pModulo.REFERENTE.trimmed().isEmpty() ? Variant::Null() : Variant(pModulo.REFERENTE);
}

QHash<QString, TLinhaModulo> LerLinhas(TAbsQuery &pConsulta)
{
    pConsulta.SQL().SetText(QStringLiteral("select ID, UPPER(TRIM(MODULO)) as MODULO, DESCRICAO, TIPO, "
                                           "GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO, "
                                           "PERMISSOES_REFERENCIADAS from SYS_MODULO"));
    pConsulta.Open();
    QHash<QString, TLinhaModulo> linhas;
    for (pConsulta.First(); !pConsulta.Eof(); pConsulta.Next()) {
        const QString modulo = Texto(pConsulta.FieldByName(QStringLiteral("MODULO")));
        if (linhas.contains(modulo))
            continue;
        linhas.insert(modulo,
            { Inteiro(pConsulta.FieldByName(QStringLiteral("ID"))),
                Texto(pConsulta.FieldByName(QStringLiteral("DESCRICAO"))),
                Inteiro(pConsulta.FieldByName(QStringLiteral("TIPO"))),
                Inteiro(pConsulta.FieldByName(QStringLiteral("GRUPO"))),
                Inteiro(pConsulta.FieldByName(QStringLiteral("SUBGRUPO"))),
                Texto(pConsulta.FieldByName(QStringLiteral("SISTEMA"))),
                Inteiro(pConsulta.FieldByName(QStringLiteral("PERMISSAO_MODULO"))),
                Texto(pConsulta.FieldByName(QStringLiteral("PERMISSOES_REFERENCIADAS"))) });
    }
    pConsulta.Close();
    return linhas;
}

bool Atual(const TLinhaModulo &pLinha, const TSysModulo &pModulo)
{
    return Chave(pLinha.Descricao) == Chave(pModulo.DESCRICAO.ToString())
        && pLinha.Tipo == static_cast<int>(pModulo.TIPO) && pLinha.Grupo == static_cast<int>(pModulo.GRUPO)
        && pLinha.SubGrupo == static_cast<int>(pModulo.SUBGRUPO) && pLinha.Sistema.contains(Etiqueta(pModulo))
        && pLinha.Permissao == static_cast<int>(pModulo.PERMISSAO)
        && Chave(pLinha.Referente) == Chave(pModulo.REFERENTE);
}

TLinhaModulo LinhaDe(int pID, const TSysModulo &pModulo, const QString &pSistema)
{
    return { pID, Chave(pModulo.DESCRICAO.ToString()), static_cast<int>(pModulo.TIPO),
        static_cast<int>(pModulo.GRUPO), static_cast<int>(pModulo.SUBGRUPO), pSistema,
        static_cast<int>(pModulo.PERMISSAO), pModulo.REFERENTE };
}

void Atualizar(TAbsSQL &pComando, TLinhaModulo &pLinha, const TSysModulo &pModulo)
{
    const QString etiqueta = Etiqueta(pModulo);
    const QString sistema = pLinha.Sistema.contains(etiqueta) ? pLinha.Sistema : pLinha.Sistema + etiqueta;
    pComando.SQL().SetText(QStringLiteral(
        "UPDATE SYS_MODULO SET DESCRICAO = :DESCRICAO, TIPO = :TIPO, GRUPO = :GRUPO, SUBGRUPO = :SUBGRUPO, "
        "SISTEMA = :SISTEMA, PERMISSAO_MODULO = :PERMISSAO_MODULO, PERMISSOES_REFERENCIADAS = "
        ":PERMISSOES_REFERENCIADAS WHERE ID = :ID"));
    pComando.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(Chave(pModulo.DESCRICAO.ToString()));
    pComando.ParamByName(QStringLiteral("TIPO")).SetAsInteger(static_cast<int>(pModulo.TIPO));
    pComando.ParamByName(QStringLiteral("GRUPO")).SetAsInteger(static_cast<int>(pModulo.GRUPO));
    pComando.ParamByName(QStringLiteral("SUBGRUPO")).SetAsInteger(static_cast<int>(pModulo.SUBGRUPO));
    pComando.ParamByName(QStringLiteral("SISTEMA")).SetAsString(sistema);
    pComando.ParamByName(QStringLiteral("PERMISSAO_MODULO"))
        .SetAsInteger(static_cast<int>(pModulo.PERMISSAO));
    pComando.ParamByName(QStringLiteral("PERMISSOES_REFERENCIADAS")).SetValue(ReferenteOuNulo(pModulo));
    pComando.ParamByName(QStringLiteral("ID")).SetAsInteger(pLinha.ID);
    pComando.ExecSQL();
    pLinha = LinhaDe(pLinha.ID, pModulo, sistema);
}

TLinhaModulo Inserir(
    TAbsDataBase &pBase, TAbsTransaction &pTransacao, TAbsSQL &pComando, const TSysModulo &pModulo)
{
    const int id = pBase.GetAutoIncrement(QStringLiteral("GEN_SYS_MODULO"), &pTransacao);
    pComando.SQL().SetText(QStringLiteral(
        "INSERT INTO SYS_MODULO (ID, DESCRICAO, MODULO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO, "
        "PERMISSOES_REFERENCIADAS) VALUES (:ID, :DESCRICAO, :MODULO, :TIPO, :GRUPO, :SUBGRUPO, :SISTEMA, "
        ":PERMISSAO_MODULO, :PERMISSOES_REFERENCIADAS)"));
    pComando.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
    pComando.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(pModulo.DESCRICAO.ToString().toUpper());
    pComando.ParamByName(QStringLiteral("MODULO")).SetAsString(pModulo.MODULO.ToString().trimmed());
    pComando.ParamByName(QStringLiteral("TIPO")).SetAsInteger(static_cast<int>(pModulo.TIPO));
    pComando.ParamByName(QStringLiteral("GRUPO")).SetAsInteger(static_cast<int>(pModulo.GRUPO));
    pComando.ParamByName(QStringLiteral("SUBGRUPO")).SetAsInteger(static_cast<int>(pModulo.SUBGRUPO));
    pComando.ParamByName(QStringLiteral("SISTEMA")).SetAsString(Etiqueta(pModulo));
    pComando.ParamByName(QStringLiteral("PERMISSAO_MODULO"))
        .SetAsInteger(static_cast<int>(pModulo.PERMISSAO));
    pComando.ParamByName(QStringLiteral("PERMISSOES_REFERENCIADAS")).SetValue(ReferenteOuNulo(pModulo));
    pComando.ExecSQL();
    return LinhaDe(id, pModulo, Etiqueta(pModulo));
}

// One transaction for the whole list: a failure leaves SYS_MODULO as it was. A name that
// comes twice is inserted once and then compared with what was just inserted.
bool SincronizarLista(TAbsDataBase &pBase, const QList<TSysModulo> &pModulos)
{
    std::unique_ptr<TAbsTransaction> transacao(pBase.GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    std::unique_ptr<TAbsSQL> comando(transacao->GetNewAbsSQL());
    QString atual;
    transacao->StartTransaction();
    try {
        QHash<QString, TLinhaModulo> linhas = LerLinhas(*consulta);
        for (const TSysModulo &modulo : pModulos) {
            atual = modulo.MODULO.ToString();
            const auto linha = linhas.find(Chave(atual));
            if (linha == linhas.end())
                linhas.insert(Chave(atual), Inserir(pBase, *transacao, *comando, modulo));
            else if (!Atual(*linha, modulo))
                Atualizar(*comando, *linha, modulo);
        }
        transacao->Commit();
        return true;
    } catch (Exception &E) {
        transacao->Rollback();
        E.SetMessage(E.Message() + QStringLiteral("\rModulo: ") + atual);
        if (E.Message().contains(kRecursoBloqueado))
            return false;
        throw;
    } catch (...) {
        transacao->Rollback();
        throw;
    }
}

} // namespace

bool ExisteTabelaSysRelatorio(TAbsDataBase &pBase)
{
    std::unique_ptr<TAbsTransaction> transacao(pBase.GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    return EmTransacao(*transacao, [&] {
        consulta->SQL().SetText(QStringLiteral("select count(*) as QUANTIDADE from RDB$RELATIONS "
                                               "where trim(RDB$RELATION_NAME) = 'SYS_RELATORIO'"));
        consulta->Open();
        const bool existe = consulta->FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
        consulta->Close();
        return existe;
    });
}

QList<TSysModulo> ModulosRelatorioDinamico(TAbsDataBase &pBase)
{
    std::unique_ptr<TAbsTransaction> transacao(pBase.GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    return EmTransacao(*transacao, [&] {
        consulta->SQL().SetText(
            QStringLiteral("select ID, NAVEGACAO_MENU, TRIM(PERMICAO_MODULO) as PERMICAO_MODULO, "
                           "PERMICAO_DESCRICAO, PERMICAO_TIPO, "
                           "PERMICAO_GRUPO, PERMICAO_SUBGRUPO, PERMICAO_SISTEMA from SYS_RELATORIO"));
        consulta->Open();
        QList<TSysModulo> modulos;
        for (consulta->First(); !consulta->Eof(); consulta->Next()) {
            TSysModulo modulo;
            modulo.MODULO = TShortAnsiString<50>(
                Rtl::ToAnsi(Texto(consulta->FieldByName(QStringLiteral("PERMICAO_MODULO"))).trimmed())
                    .left(50));
            modulo.DESCRICAO = TShortAnsiString<80>(
                Rtl::ToAnsi(Texto(consulta->FieldByName(QStringLiteral("PERMICAO_DESCRICAO")))).left(80));
            modulo.TIPO
                = static_cast<TTipoModulo>(Inteiro(consulta->FieldByName(QStringLiteral("PERMICAO_TIPO"))));
            modulo.GRUPO = static_cast<TTipoModuloGrupo>(
                Inteiro(consulta->FieldByName(QStringLiteral("PERMICAO_GRUPO"))));
            modulo.SUBGRUPO = static_cast<TTipoModuloSubGrupo>(
                Inteiro(consulta->FieldByName(QStringLiteral("PERMICAO_SUBGRUPO"))));
            modulo.SISTEMA = static_cast<TTipoModuloSistema>(
                Inteiro(consulta->FieldByName(QStringLiteral("PERMICAO_SISTEMA"))));
            modulo.PERMISSAO = TTipoModuloPermissao::PrmssMdl_Acesso;
            modulos.append(modulo);
        }
        consulta->Close();
        return modulos;
    });
}

namespace {

bool Sincronizar(TAbsDataBase &pBase, const QList<TSysModulo> &pModulos)
{
    const bool resultado = SincronizarLista(pBase, pModulos);
    if (ExisteTabelaSysRelatorio(pBase))
        SincronizarLista(pBase, ModulosRelatorioDinamico(pBase));
    return resultado;
}

// The worker's own connection, registered as its default connection while it runs.
void SincronizarNoWorker(const TConexao &pConexao, const QList<TSysModulo> &pModulos, const QString &pUsuario)
{
    auto base = std::make_unique<TAbsDataBase>(nullptr);
    try {
        if (!base->Conectar(pConexao))
            return;
    } catch (...) {
        return;
    }
    const quint32 chave = TPN_Geral::GetCurrentThreadID();
    TBaseDadosPadrao::RegisterTThread(chave, base.get());
    try {
        Sincronizar(*TBaseDadosPadrao::BD(), pModulos);
    } catch (const std::exception &E) {
        TErrorReportSink::Send(E, 0, pUsuario);
    }
    TBaseDadosPadrao::UnRegisterTThread(chave);
    try {
        base->Desconectar(true);
    } catch (...) {
        // The run is over; a failed disconnect changes nothing.
    }
}

} // namespace

bool TPN_ControleUsuario::VerificaModulos(const TModulos &pModulos, bool pInAnonymousThread)
{
    if (pInAnonymousThread)
        return VerificaModulosSegundoPlano(&pModulos);
    return Sincronizar(*TBaseDadosPadrao::BD(), pModulos);
}

bool TPN_ControleUsuario::VerificaModulosSegundoPlano(const TModulos *pModulos)
{
    if (!pModulos)
        return false;
    const TConexao conexao = TBaseDadosPadrao::BD()->UltimaConexao();
    const QString usuario = TDadosGerais::getInstance().UsuarioAtual().Nome;
    ++gSincronizacoes;
    try {
        TPN_Threads::Run([conexao, modulos = *pModulos, usuario] {
            const auto fim = qScopeGuard([] { --gSincronizacoes; });
            SincronizarNoWorker(conexao, modulos, usuario);
        });
    } catch (...) {
        --gSincronizacoes;
        return false;
    }
    return true;
}

bool TPN_ControleUsuario::SincronizandoModulos()
{
    return gSincronizacoes.load() > 0;
}
