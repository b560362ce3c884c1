#include "reports/TExp_LayoutDinamico.h"

#include "access/TPN_Mensagem.h"
#include "core/Rtl_Ansi.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "reports/TCad_LayoutDinamico.h"

#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kUsuarioNaoEncontrado = u"Usuário do Sistema não encontrado!"_s;
const QString kLayoutNaoEncontrado = u"Não encontrado o Layout!"_s;

const QStringList kColunasPasta { u"ID"_s, u"DESCRICAO"_s, u"PARENT_ID"_s };
const QStringList kColunasItem { u"ID"_s, u"FK_SYS_RELATORIO_PASTA"_s, u"DESCRICAO"_s, u"TAMANHO"_s,
    u"TIPO"_s, u"MODIFICADO"_s, u"DELETADO"_s, u"LAYOUT"_s };
const QStringList kColunasRelatorio { u"ID"_s, u"FK_CLIENTE"_s, u"FK_RELATORIO_ITEM"_s, u"FK_VERSAO_MINIMA"_s,
    u"STATUS"_s, u"PADRAO"_s, u"DESCRICAO"_s, u"NAVEGACAO_MENU"_s, u"PERMICAO_MODULO"_s,
    u"PERMICAO_DESCRICAO"_s, u"PERMICAO_TIPO"_s, u"PERMICAO_GRUPO"_s, u"PERMICAO_SUBGRUPO"_s,
    u"PERMICAO_SISTEMA"_s, u"UUID"_s };
const QStringList kColunasFiltro { u"ID"_s, u"FK_SYS_RELATORIO"_s, u"DESCRICAO"_s, u"TIPO_DADO"_s,
    u"TIPO_LOOKUP"_s, u"TIPO_ENUMERADO"_s, u"POSICAO"_s, u"OBRIGATORIO"_s, u"FILTRO_MANUAL"_s,
    u"FILTRO_MANUAL_PARAMETRO"_s, u"FILTRO_MANUAL_PARAMETRO_2"_s, u"FILTRO_MANUAL_ATIVA"_s };
// The report's customer and minimum version belong to the house's database: the destination's
// rows get none.
const QStringList kColunasSemValor { u"FK_CLIENTE"_s, u"FK_VERSAO_MINIMA"_s };

QString Texto(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? QString() : pValor.AsString();
}

} // namespace

TExp_LayoutDinamico::TExp_LayoutDinamico(QObject *pOwner)
    : QObject(pOwner)
    , FDestino_BD(new TAbsDataBase(this))
    , FOrigem_Trans(TBaseDadosPadrao::BD()->GetNewAbsTransaction())
{
    FOrigem_Query = FOrigem_Trans->GetNewAbsQuery();
}

TExp_LayoutDinamico::~TExp_LayoutDinamico()
{
    FDestino_BD->Desconectar(true);
    EsquecerLogin();
    delete FOrigem_Query;
    delete FOrigem_Trans;
}

QString TExp_LayoutDinamico::DominioInterno()
{
    QString dominio = TInstallSettings::Get(u"DOMINIO_INTERNO"_s, u"norvia.local"_s).trimmed();
    while (dominio.startsWith(u'.'))
        dominio.remove(0, 1);
    return dominio;
}

bool TExp_LayoutDinamico::HostDoDominio(const QString &pHost, const QString &pDominio)
{
    QString dominio = pDominio.trimmed().toLower();
    while (dominio.startsWith(u'.'))
        dominio.remove(0, 1);
    QString host = pHost.section(u'/', 0, 0).trimmed().toLower();
    if (host.endsWith(u'.'))
        host.chop(1);
    if (dominio.isEmpty() || host.isEmpty())
        return false;
    return host == dominio || host.endsWith(u'.' + dominio);
}

bool TExp_LayoutDinamico::SetConection(const QString &pIP, const QString &pAlias, const QString &pUsuario,
    const QString &pSenha, int pPorta, const QString &pUsuarioSistema, const QString &pSenhaSistema)
{
    EsquecerLogin();
    const auto desconectar = qScopeGuard([this] { FDestino_BD->Desconectar(true); });
    if (!FDestino_BD->Conectar(pPorta, pIP, pAlias, pUsuario, pSenha, u"WIN1252"_s, u"N"_s))
        return false;
    std::unique_ptr<TAbsTransaction> transacao(FDestino_BD->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    const auto [id, senha] = EmTransacao(*transacao, [&] {
        consulta->SQL().SetText(u"SELECT NEW_TIPO_SENHA, NEW_SALT FROM SYS_USUARIO WHERE NOME = :NOME"_s);
        consulta->ParamByName(u"NOME"_s).SetAsString(pUsuarioSistema);
        consulta->Open();
        if (consulta->IsEmpty())
            throw TExceptionValidacao(kUsuarioNaoEncontrado);
        const Variant tipo = consulta->FieldByName(u"NEW_TIPO_SENHA"_s).AsVariant();
        const bool antiga = tipo.IsNullOrEmpty() || tipo.AsInteger() == 0;
        const QString sal = Texto(consulta->FieldByName(u"NEW_SALT"_s).AsVariant());
        consulta->Close();
        const QString guardada = antiga
            ? Rtl::FromAnsi(TPN_Criptografia::Criptografar(Rtl::ToAnsi(pSenhaSistema)))
            : Rtl::FromAnsi(
                TPN_Criptografia::CriptografarSenha(Rtl::ToAnsi(pSenhaSistema), Rtl::ToAnsi(sal)));
        consulta->SQL().SetText(antiga
                ? u"SELECT ID FROM SYS_USUARIO WHERE NOME = :NOME AND SENHA = :SENHA"_s
                : u"SELECT ID FROM SYS_USUARIO WHERE NOME = :NOME AND NEW_SENHA = :SENHA"_s);
        consulta->ParamByName(u"NOME"_s).SetAsString(pUsuarioSistema);
        consulta->ParamByName(u"SENHA"_s).SetAsString(guardada);
        consulta->Open();
        const int usuario = consulta->IsEmpty() ? 0 : consulta->FieldByName(u"ID"_s).AsInteger();
        consulta->Close();
        return std::pair { usuario, guardada };
    });
    if (id == 0)
        throw TExceptionValidacao(kUsuarioNaoEncontrado);
    FIP = pIP;
    FAlias = pAlias;
    FUsuario = pUsuario;
    FSenha = pSenha;
    FPorta = pPorta;
    FUsuarioSistema = pUsuarioSistema;
    FSenhaSistema = senha;
    FUsuarioSisID = id;
    return true;
}

void TExp_LayoutDinamico::EsquecerLogin()
{
    FSenha.fill(u'\0');
    FSenha.clear();
    FSenhaSistema.fill(u'\0');
    FSenhaSistema.clear();
    FUsuarioSisID = 0;
    // The connection keeps the password of its last connection too.
    if (!FDestino_BD->Connected())
        FDestino_BD->SetConexaoPadrao({});
}

void TExp_LayoutDinamico::Conectar()
{
    if (!Logado())
        throw TExceptionValidacao(u"Conecte à algum BD antes de continuar!"_s);
    FDestino_BD->Conectar(FPorta, FIP, FAlias, FUsuario, FSenha, u"WIN1252"_s, u"N"_s);
    if (!FDestino_BD->TestConnected())
        throw TExceptionValidacao(u"Conecte à algum BD antes de continuar!"_s);
}

void TExp_LayoutDinamico::Desconectar()
{
    FDestino_BD->Desconectar(true);
}

bool TExp_LayoutDinamico::TemTabelasRelatorio(TAbsDataBase &pBase)
{
    std::unique_ptr<TAbsTransaction> transacao(pBase.GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    return EmTransacao(*transacao, [&] {
        for (const QString &tabela : { u"SYS_RELATORIO"_s, u"SYS_RELATORIO_FILTROS"_s }) {
            consulta->SQL().SetText(u"SELECT COUNT(*) AS QUANTIDADE FROM RDB$RELATIONS "
                                    "WHERE RDB$RELATION_NAME = :TABELA AND RDB$FLAGS = 1"_s);
            consulta->ParamByName(u"TABELA"_s).SetAsString(tabela);
            consulta->Open();
            const int quantidade = consulta->FieldByName(u"QUANTIDADE"_s).AsInteger();
            consulta->Close();
            if (quantidade != 1)
                return false;
        }
        return true;
    });
}

bool TExp_LayoutDinamico::VerificaTabelaRelDinamico()
{
    const bool jaConectado = FDestino_BD->Connected();
    if (!jaConectado)
        Conectar();
    const auto desconectar = qScopeGuard([&] {
        if (!jaConectado)
            Desconectar();
    });
    return TemTabelasRelatorio(*FDestino_BD) && TemTabelasRelatorio(*TBaseDadosPadrao::BD());
}

bool TExp_LayoutDinamico::LerOrigem(const QString &pTabela, const QString &pChave, int pValor)
{
    FOrigem_Query->Close();
    FOrigem_Query->SQL().SetText(u"SELECT * FROM %1 WHERE %2 = :VALOR"_s.arg(pTabela, pChave));
    FOrigem_Query->ParamByName(u"VALOR"_s).SetAsInteger(pValor);
    FOrigem_Query->Open();
    return !FOrigem_Query->IsEmpty();
}

int TExp_LayoutDinamico::ValorOrigem(const QString &pCampo) const
{
    const Variant valor = FOrigem_Query->FieldByName(pCampo).AsVariant();
    return valor.IsNullOrEmpty() ? 0 : valor.AsInteger();
}

// The current source row into the destination, under its own id.
void TExp_LayoutDinamico::Gravar(
    TAbsTransaction &pDestino, const QString &pTabela, const QStringList &pColunas)
{
    QStringList parametros;
    QList<Variant> valores;
    for (const QString &coluna : pColunas) {
        parametros << u':' + coluna;
        valores << (kColunasSemValor.contains(coluna) ? Variant::Null()
                                                      : FOrigem_Query->FieldByName(coluna).AsVariant());
    }
    FDestino_BD->ExecuteSQL(&pDestino,
        u"UPDATE OR INSERT INTO %1 (%2) VALUES (%3) MATCHING (ID)"_s.arg(
            pTabela, pColunas.join(u", "_s), parametros.join(u", "_s)),
        valores);
}

void TExp_LayoutDinamico::ExportarPasta(TAbsTransaction &pDestino, int pPasta, const QString &pMensagem)
{
    if (pPasta == 0 || !LerOrigem(u"SYS_RELATORIO_PASTA"_s, u"ID"_s, pPasta))
        throw TExceptionValidacao(pMensagem);
    Gravar(pDestino, u"SYS_RELATORIO_PASTA"_s, kColunasPasta);
}

// The report's folder goes with the company folder it hangs under, so that the destination
// never holds a folder whose company is missing; a top-level folder goes alone.
void TExp_LayoutDinamico::ExportarPastaComEmpresa(TAbsTransaction &pDestino, int pPasta)
{
    const QString mensagem = u"Não encontrado a Pasta da Empresa!"_s;
    if (pPasta == 0 || !LerOrigem(u"SYS_RELATORIO_PASTA"_s, u"ID"_s, pPasta))
        throw TExceptionValidacao(mensagem);
    if (const int empresa = ValorOrigem(u"PARENT_ID"_s); empresa != 0)
        ExportarPasta(pDestino, empresa, mensagem);
    ExportarPasta(pDestino, pPasta, mensagem);
}

// Destinations made before the layouts had a kind receive them without it.
void TExp_LayoutDinamico::ExportarItem(TAbsTransaction &pDestino, int pLayout)
{
    if (pLayout == 0 || !LerOrigem(u"SYS_RELATORIO_ITEM"_s, u"ID"_s, pLayout))
        throw TExceptionValidacao(kLayoutNaoEncontrado);
    QStringList colunas = kColunasItem;
    if (TPN_DataBase::FieldExists(u"SYS_RELATORIO_ITEM"_s, u"MODELO"_s, &pDestino))
        colunas << u"MODELO"_s;
    Gravar(pDestino, u"SYS_RELATORIO_ITEM"_s, colunas);
}

// The kind folder is checked before its company, so that each message names the folder missing.
void TExp_LayoutDinamico::ExportarLayout(TAbsTransaction &pDestino, int pLayout)
{
    if (!LerOrigem(u"SYS_RELATORIO_ITEM"_s, u"ID"_s, pLayout))
        throw TExceptionValidacao(kLayoutNaoEncontrado);
    const int genero = ValorOrigem(u"FK_SYS_RELATORIO_PASTA"_s);
    if (genero == 0 || !LerOrigem(u"SYS_RELATORIO_PASTA"_s, u"ID"_s, genero))
        throw TExceptionValidacao(u"Não encontrado a Pasta do gênero!"_s);
    ExportarPasta(pDestino, ValorOrigem(u"PARENT_ID"_s), u"Não encontrado a Pasta da Empresa!"_s);
    ExportarPasta(pDestino, genero, u"Não encontrado a Pasta do gênero!"_s);
    ExportarItem(pDestino, pLayout);
}

// The destination's filters of the report end as exactly the source's, none for a report
// without any.
void TExp_LayoutDinamico::ExportarRelatorio(TAbsTransaction &pDestino, int pRelatorio)
{
    if (!LerOrigem(u"SYS_RELATORIO"_s, u"ID"_s, pRelatorio))
        throw TExceptionValidacao(kLayoutNaoEncontrado);
    const int layout = ValorOrigem(u"FK_RELATORIO_ITEM"_s);
    if (layout == 0 || !LerOrigem(u"SYS_RELATORIO_ITEM"_s, u"ID"_s, layout))
        throw TExceptionValidacao(kLayoutNaoEncontrado);
    ExportarPastaComEmpresa(pDestino, ValorOrigem(u"FK_SYS_RELATORIO_PASTA"_s));
    ExportarItem(pDestino, layout);
    LerOrigem(u"SYS_RELATORIO"_s, u"ID"_s, pRelatorio);
    QStringList colunas = kColunasRelatorio;
    if (FOrigem_Query->FindField(u"DATE_TIME"_s)
        && TPN_DataBase::FieldExists(u"SYS_RELATORIO"_s, u"DATE_TIME"_s, &pDestino))
        colunas << u"DATE_TIME"_s;
    Gravar(pDestino, u"SYS_RELATORIO"_s, colunas);
    FDestino_BD->ExecuteSQL(&pDestino,
        u"DELETE FROM SYS_RELATORIO_FILTROS WHERE (FK_SYS_RELATORIO = :FK_SYS_RELATORIO)"_s,
        { Variant(pRelatorio) });
    LerOrigem(u"SYS_RELATORIO_FILTROS"_s, u"FK_SYS_RELATORIO"_s, pRelatorio);
    for (FOrigem_Query->First(); !FOrigem_Query->Eof(); FOrigem_Query->Next())
        Gravar(pDestino, u"SYS_RELATORIO_FILTROS"_s, kColunasFiltro);
}

void TExp_LayoutDinamico::Execute(int pLayout)
{
    const auto esquecer = qScopeGuard([this] {
        Desconectar();
        EsquecerLogin();
    });
    if (!Logado())
        throw TExceptionValidacao(u"Conecte à algum BD antes de continuar!"_s);
    if (!HostDoDominio(FIP, DominioInterno()))
        throw TExceptionValidacao(u"Base de Dados Destino não pertecente ao domínio!"_s);
    Conectar();
    const bool relatorio = FModelo == TRelatorioDinamicoModelo::TRDinTp_RelatorioDinamico;
    // A report's id names no layout: exporting it as one would carry another row.
    if (relatorio && !VerificaTabelaRelDinamico())
        throw TExceptionValidacao(u"A Base de Dados não possui as tabelas de Relatório Dinâmico!"_s);
    std::unique_ptr<TAbsTransaction> destino(FDestino_BD->GetNewAbsTransaction());
    EmTransacao(*FOrigem_Trans, [&] {
        const auto fechar = qScopeGuard([this] { FOrigem_Query->Close(); });
        EmTransacao(*destino, [&] {
            // The layout keeps the source's stamp, not the destination's time of the export.
            TCad_LayoutDinamico::ManterModificado(destino.get());
            FDestino_BD->ExecuteSQL(destino.get(), u"EXECUTE PROCEDURE SP_SET_USUARIO_ID(:PUsuarioID)"_s,
                { Variant(FUsuarioSisID) });
            if (relatorio)
                ExportarRelatorio(*destino, pLayout);
            else
                ExportarLayout(*destino, pLayout);
        });
    });
    TPN_Mensagem::Aviso(u"Layout Importado com Sucesso!"_s);
}
