#include "support/tickets/TCad_NovoSuporte.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TEsperaLinha.h"
#include "data/dataset/TField.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"
#include "support/tickets/TNovoSuporteTextos.h"
#include "support/tickets/TSuporteProtocolo.h"
#include "support/tickets/TTecnicoSuporte.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kSegundosDia = 86400;

// The ticket with the names of the people, the company and the department it refers to. The
// technician and the company are joined like the rest, so that a ticket once saved always
// loads back, even before a technician holds it.
const QString kSelect = uR"(select S.*, Usu.NOME LKP_USUARIO_DIGITACAO, Tec.FANTASIA LKP_TECNICO,
  Cli.RAZAO_SOCIAL LKP_EMPRESA, Cli.CNPJ_CPF LKP_CLI_CNPJ_CPF, Cli.E_MAIL LKP_CLI_EMAIL,
  Cli.CHK_REPLICACAO, Cli.REPLICACAO_FRANQUIA, Cli.TIPO_SISTEMA LKP_TIPO_SISTEMA,
  Emp.FANTASIA LKP_NORVIA_FANTASIA, Grp.ID LKP_CADASTRO_GRUPO_ID, Grp.DESCRICAO LKP_CADASTRO_GRUPO,
  Grp.TIPO_ATENDIMENTO LKP_TIPO_ATENDIMENTO, Dep.DESCRICAO LKP_DEPARTAMENTO,
  case (select count(*) from REPLICADOR_CENTRAL Cen
        join REPLICADOR_SATELITE Sat on Sat.FK_REPLICADOR_CENTRAL = Cen.ID
        where Cen.FK_GRUPO = Cli.FK_CADASTRO_GRUPO
          and exists(select 1 from REPLICADOR_SATELITE Prp
                     where Prp.FK_REPLICADOR_CENTRAL = Cen.ID and Prp.FK_CADASTRO = Cli.ID))
    when 0 then 'Não' when 1 then 'Apenas Backup' else 'Multiloja' end REPL_TIPO,
  (select count(*) from NEW_SUPORTE_ATENDIMENTO Ate where Ate.FK_NEW_SUPORTE = S.ID) QTDE_ATENDIMENTO,
  iif(exists(select 1 from CADASTRO Par join CADASTRO_SISTEMA Sis on Sis.FK_CADASTRO = Par.ID
             where Par.FK_CADASTRO_GRUPO = Cli.FK_CADASTRO_GRUPO and Sis.FK_SISTEMA in (2401, 4901)),
      'Grupo Com Ecommerce', 'Grupo Sem Ecommerce') GRUPO_COM_ECOMMERCE
from NEW_SUPORTE S
left join SYS_USUARIO Usu on Usu.ID = S.FK_USUARIO_DIGITACAO
left join CADASTRO Tec on Tec.ID = S.FK_TECNICO
left join CADASTRO Cli on Cli.ID = S.FK_EMPRESA
left join CADASTRO Emp on Emp.ID = S.FK_NORVIA
left join CADASTRO_GRUPO Grp on Grp.ID = Cli.FK_CADASTRO_GRUPO
left join CADASTRO_DEPARTAMENTO Dep on Dep.ID = S.FK_CADASTRO_DEPARTAMENTO
where S.ID = :ID)"_s;

// The coded fields; TEMPO_TOTAL and RESOLUCAO only show their duration.
const QStringList kCodificados { u"STATUS"_s, u"TIPO_SUPORTE"_s, u"CHK_REPLICACAO"_s,
    u"REPLICACAO_FRANQUIA"_s, u"LKP_TIPO_ATENDIMENTO"_s, u"LKP_TIPO_SISTEMA"_s, u"GRAU"_s,
    u"CONTATADO_POR"_s };
const QStringList kDuracoes { u"TEMPO_TOTAL"_s, u"RESOLUCAO"_s };

qint64 SegundosEntre(TDateTime pInicio, TDateTime pFim)
{
    return Rtl::MilliSecondsBetween(pFim, pInicio) / 1000;
}

QString Dois(qint64 pValor)
{
    return QString::number(pValor).rightJustified(2, u'0');
}

} // namespace

// ---- construction -----------------------------------------------------------------------------

void TCad_NovoSuporte::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"NEW_SUPORTE"_s;
    FDefTabela.Generator = u"GEN_NEW_SUPORTE"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = kSelect;
    using enum TTipoLookup;
    auto cliente = [this](const QString &pCampo, const QString &pResultado, TFieldType pTipo, int pTamanho) {
        FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, pCampo, u"FK_EMPRESA"_s, pResultado, pTipo, pTamanho,
            u"CHK_SISTEMAS = 'S'"_s, false, TpLk_Cliente);
    };
    cliente(u"RAZAO_SOCIAL"_s, u"LKP_EMPRESA"_s, ftString, 80);
    cliente(u"CNPJ_CPF"_s, u"LKP_CLI_CNPJ_CPF"_s, ftString, 18);
    cliente(u"E_MAIL"_s, u"LKP_CLI_EMAIL"_s, ftString, 90);
    cliente(u"CHK_REPLICACAO"_s, u"CHK_REPLICACAO"_s, ftString, 1);
    cliente(u"REPLICACAO_FRANQUIA"_s, u"REPLICACAO_FRANQUIA"_s, ftString, 80);
    cliente(u"TIPO_SISTEMA"_s, u"LKP_TIPO_SISTEMA"_s, ftString, 30);
    cliente(u"FK_CADASTRO_GRUPO"_s, u"LKP_CADASTRO_GRUPO_ID"_s, ftInteger, 0);
    FDefTabela.AddLookup(u"CADASTRO_GRUPO"_s, u"ID"_s, u"DESCRICAO"_s, u"LKP_CADASTRO_GRUPO_ID"_s,
        u"LKP_CADASTRO_GRUPO"_s, ftString, 100, {}, false, TpLk_Generico);
    FDefTabela.AddLookup(u"CADASTRO_GRUPO"_s, u"ID"_s, u"TIPO_ATENDIMENTO"_s, u"LKP_CADASTRO_GRUPO_ID"_s,
        u"LKP_TIPO_ATENDIMENTO"_s, ftString, 30, {}, false, TpLk_Generico);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO_DIGITACAO"_s,
        u"LKP_USUARIO_DIGITACAO"_s, ftString, 80, {}, false, TpLk_Generico);
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"FK_TECNICO"_s, u"LKP_TECNICO"_s, ftString,
        80, {}, false, TpLk_Generico);
    FDefTabela.AddLookup(u"CADASTRO_DEPARTAMENTO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_CADASTRO_DEPARTAMENTO"_s,
        u"LKP_DEPARTAMENTO"_s, ftString, 100, {}, false, TpLk_Generico);
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"FK_NORVIA"_s, u"LKP_NORVIA_FANTASIA"_s,
        ftString, 80, {}, false, TpLk_Empresa);
}

void TCad_NovoSuporte::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    TFieldDefs &definicoes = FDtSet->FieldDefs();
    definicoes.Add(u"REPL_TIPO"_s, ftString, 100);
    definicoes.Add(u"TEMPO_CONCAT"_s, ftString, 50);
    definicoes.Add(u"GRUPO_COM_ECOMMERCE"_s, ftString, 20);
    definicoes.Add(u"QTDE_ATENDIMENTO"_s, ftInteger);
}

void TCad_NovoSuporte::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    auto getTexto
        = [this](TField *Sender, QString &pText, bool pDisplay) { CampoGetTexto(Sender, pText, pDisplay); };
    for (const QString &nome : kCodificados) {
        TField *campo = Campo(nome);
        campo->OnGetText = getTexto;
        campo->OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
    }
    for (const QString &nome : kDuracoes)
        Campo(nome)->OnGetText = getTexto;
    for (const QString &nome : { u"TEMPO_TOTAL"_s, u"LKP_EMPRESA"_s })
        Campo(nome)->OnChange = [this](TField *Sender) { SetupFieldEvents(Sender); };
    for (const QString &nome : { u"DATA_INICIAL"_s, u"DATA_FINAL"_s })
        Campo(nome)->SetEditMask(u"99/99/9999 99:99:99;1; "_s);
    Campo(u"WHATSAPP"_s)->SetEditMask(u"!99(99)99999-9999;1;"_s);
    Campo(u"PROTOCOLO"_s)->SetAlignment(TAlignment::taRightJustify);
    Campo(u"GRAU"_s)->SetAlignment(TAlignment::taLeftJustify);
    Campo(u"STATUS"_s)->SetAlignment(TAlignment::taLeftJustify);
}

bool TCad_NovoSuporte::EmEstadoNormal() const
{
    return FDtSet->Status() == DtSetSt_Browsing;
}

// ---- new ticket -------------------------------------------------------------------------------

QString TCad_NovoSuporte::GerarProtocolo()
{
    return TSuporteProtocolo::Proximo(FTransaction->AbsDataBase());
}

// Rows read from the database are appended too: they draw no protocol and take no defaults.
void TCad_NovoSuporte::DataSetNewRecord(TDataSet *)
{
    if (!EmEstadoNormal())
        return;
    FContatoAcompanhamento = 0;
    TDadosGerais &dados = TDadosGerais::getInstance();
    if (FGerarProtocoloAutomaticamente)
        Campo(u"PROTOCOLO"_s)->SetAsString(GerarProtocolo());
    Campo(u"LKP_USUARIO_DIGITACAO"_s)->SetAsString(dados.UsuarioAtual().Nome);
    Campo(u"FK_USUARIO_DIGITACAO"_s)->SetAsInteger(dados.UsuarioAtual().ID);
    Campo(u"FK_NORVIA"_s)->SetAsInteger(dados.EmpresaID());
    for (const QString &nome : { u"FAIXA_IMPACTO"_s, u"FAIXA_URGENCIA"_s, u"QTD_TENTATIVAS"_s })
        Campo(nome)->SetAsInteger(0);
    const Variant tecnico = TTecnicoSuporte::Tecnico(FTransaction);
    Campo(u"FK_TECNICO"_s)->SetAsVariant(tecnico);
    Campo(u"GRAU"_s)->SetAsVariant(TTecnicoSuporte::Grau(tecnico, FTransaction));
    Campo(u"FK_CADASTRO_DEPARTAMENTO"_s)
        ->SetAsVariant(TTecnicoSuporte::DepartamentoEmpresa(tecnico, FTransaction));
    Campo(u"STATUS"_s)->SetAsInteger(int(TNovoSuporteStatus::NvSupSt_EmAtendimento));
    Campo(u"TIPO_SUPORTE"_s)->SetAsInteger(int(TSuporteTipo::SupTp_Suporte));
    Campo(u"DATA_INICIAL"_s)->SetAsDateTime(FTransaction->AbsDataBase()->GetDateTime());
    Campo(u"CONTATADO_POR"_s)->SetAsInteger(int(TSuporteContatado::TSupCtt_Nenhum));
}

void TCad_NovoSuporteExterno::DataSetNewRecord(TDataSet *pDataSet)
{
    TCad_NovoSuporte::DataSetNewRecord(pDataSet);
    if (!EmEstadoNormal())
        return;
    Campo(u"TIPO_SUPORTE"_s)->SetAsInteger(int(TSuporteTipo::SupTp_SuporteExterno));
}

void TCad_NovoSuporteInterno::DataSetNewRecord(TDataSet *pDataSet)
{
    TCad_NovoSuporte::DataSetNewRecord(pDataSet);
    if (!EmEstadoNormal())
        return;
    Campo(u"TIPO_SUPORTE"_s)->SetAsInteger(int(TSuporteTipo::SupTp_SuporteInterno));
}

void TCad_NovoTarefaInterna::DataSetNewRecord(TDataSet *pDataSet)
{
    TCad_NovoSuporte::DataSetNewRecord(pDataSet);
    if (!EmEstadoNormal())
        return;
    Campo(u"TIPO_SUPORTE"_s)->SetAsInteger(int(TSuporteTipo::SupTp_TarefaSuporte));
}

void TCad_NovoSuporteExternoManual::DataSetNewRecord(TDataSet *pDataSet)
{
    TCad_NovoSuporte::DataSetNewRecord(pDataSet);
    if (!EmEstadoNormal())
        return;
    Campo(u"TIPO_SUPORTE"_s)->SetAsInteger(int(TSuporteTipo::SupTp_SuporteExternoManual));
    if (Campo(u"GRAU"_s)->IsNull())
        Campo(u"GRAU"_s)->SetAsInteger(1);
}

void TCad_NovoSuporte::AlteraCampo(const QString &pCampo, const Variant &pValue)
{
    if (FDtSet->IsEmpty())
        return;
    const bool editando = FDtSet->State() == dsEdit || FDtSet->State() == dsInsert;
    if (!editando)
        Editar();
    Campo(pCampo)->SetAsVariant(pValue);
    if (!editando)
        Gravar();
}

// ---- texts ------------------------------------------------------------------------------------

QString TCad_NovoSuporte::TextoDuracao(qint64 pSegundos)
{
    const qint64 resto = pSegundos % kSegundosDia;
    const QString horas = Dois(resto / 3600) + u':' + Dois(resto % 3600 / 60) + u':' + Dois(resto % 60);
    return pSegundos < kSegundosDia ? horas : Dois(pSegundos / kSegundosDia) + u' ' + horas;
}

void TCad_NovoSuporte::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    pText.clear();
    if (Sender->IsNull())
        return;
    if (kDuracoes.contains(Sender->FieldName(), Qt::CaseInsensitive))
        pText = TextoDuracao(Sender->AsInteger());
    else
        TNovoSuporteTextos::Texto(*Sender, pText);
}

// An empty text clears the field; a text in none of the field's values stores -1, except on the
// replication flag, which keeps its value.
void TCad_NovoSuporte::CampoSetTexto(TField *Sender, const QString &pText)
{
    TNovoSuporteTextos::Codigo(*Sender, pText);
}

// ---- field changes ----------------------------------------------------------------------------

void TCad_NovoSuporte::SetupFieldEvents(TField *Sender)
{
    if (!EmEstadoNormal() || Sender->IsNull())
        return;
    if (Sender->FieldName().compare(u"LKP_EMPRESA"_s, Qt::CaseInsensitive) == 0)
        VerificarClienteAtivo();
    else if (Sender->FieldName().compare(u"TEMPO_TOTAL"_s, Qt::CaseInsensitive) == 0)
        PreencherTempoConcat();
}

void TCad_NovoSuporte::VerificarClienteAtivo()
{
    TField &cliente = *Campo(u"FK_EMPRESA"_s);
    if (cliente.IsNull())
        return;
    const Variant status = FTransaction->AbsDataBase()->GetLookup(
        cliente.AsVariant(), u"ID"_s, u"CADASTRO"_s, u"STATUS_SISTEMAS"_s, QString(), FTransaction, true);
    if (status.IsNullOrEmpty() || status.AsInteger() != 2)
        return;
    cliente.Clear();
    throw TExceptionValidacao(u"Cliente inativo!\rPor favor, verifique o Cadastro de Cliente."_s);
}

void TCad_NovoSuporte::SomarIntervalos(qint64 &pTotal, qint64 &pMeu)
{
    pTotal = 0;
    pMeu = 0;
    const Variant tecnico = TTecnicoSuporte::Tecnico(FTransaction);
    const TField &tecnicoTicket = *Campo(u"FK_TECNICO"_s);
    const bool meu
        = !tecnico.IsNull() && !tecnicoTicket.IsNull() && tecnicoTicket.AsInteger() == tecnico.AsInteger();
    for (QObject *filho : children()) {
        auto *intervalos = qobject_cast<TCad_NovoSuporteAtendimento *>(filho);
        if (!intervalos)
            continue;
        TDataSet &linhas = *intervalos->DtSet();
        Variant inicioSeguinte;
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            TField &fim = linhas.FieldByName(u"DATA_FINAL"_s);
            const TField &inicio = linhas.FieldByName(u"DATA_INICIAL"_s);
            if (fim.IsNull() && !inicioSeguinte.IsNull()) {
                intervalos->Editar();
                fim.SetAsVariant(inicioSeguinte);
                intervalos->Gravar();
            }
            if (!fim.IsNull() && !inicio.IsNull()) {
                const qint64 segundos = SegundosEntre(inicio.AsDateTime(), fim.AsDateTime());
                pTotal += segundos;
                if (meu)
                    pMeu += segundos;
            }
            inicioSeguinte = inicio.AsVariant();
        }
    }
}

// An interval still open counts nothing: it has no end yet.
void TCad_NovoSuporte::PreencherTempoConcat()
{
    qint64 total = 0;
    qint64 meu = 0;
    SomarIntervalos(total, meu);
    const auto texto = [total](qint64 pSegundos) {
        const QString duracao = TextoDuracao(pSegundos);
        return total >= kSegundosDia && pSegundos < kSegundosDia ? u"00 "_s + duracao : duracao;
    };
    Campo(u"TEMPO_CONCAT"_s)->SetAsString(texto(meu) + u'/' + texto(total));
}

void TCad_NovoSuporte::PreencherTempo()
{
    qint64 total = 0;
    qint64 meu = 0;
    SomarIntervalos(total, meu);
    if (FDtSet->IsEmpty())
        return;
    const bool editando = FDtSet->State() == dsEdit || FDtSet->State() == dsInsert;
    if (!editando)
        Editar();
    const TField &inicio = *Campo(u"DATA_INICIAL"_s);
    const TField &fim = *Campo(u"DATA_FINAL"_s);
    if (!inicio.IsNull() && !fim.IsNull())
        Campo(u"RESOLUCAO"_s)->SetAsLargeInt(SegundosEntre(inicio.AsDateTime(), fim.AsDateTime()));
    else
        Campo(u"RESOLUCAO"_s)->Clear();
    Campo(u"TEMPO_TOTAL"_s)->SetAsLargeInt(total);
    Campo(u"QTD_ATENDIMENTO"_s)->SetAsVariant(Campo(u"QTDE_ATENDIMENTO"_s)->AsVariant());
    if (!editando)
        Gravar();
}

// ---- claims between workstations --------------------------------------------------------------

TCad_NovoSuporte::TReivindicacao TCad_NovoSuporte::Reivindicar(
    TAbsDataBase &pBase, int pID, int pTecnico, TNovoSuporteStatus pDe)
{
    std::unique_ptr<TAbsTransaction> transacao(pBase.GetNewAbsTransaction());
    qint64 movidas = 0;
    const bool livre = TEsperaLinha::Executar([&] {
        movidas = pBase.ExecuteSQLLinhas(transacao.get(),
            u"update NEW_SUPORTE set STATUS = ?, FK_TECNICO = ? where ID = ? and STATUS = ?"_s,
            { Variant(int(TNovoSuporteStatus::NvSupSt_EmAtendimento)),
                pTecnico == 0 ? Variant::Null() : Variant(pTecnico), Variant(pID), Variant(int(pDe)) });
    });
    if (livre && movidas == 1)
        return { true, QString() };
    // The row still held: the holder read now would be the one before that move.
    if (!livre)
        return { false, QString(), true };
    return { false, TecnicoQueDetem(pBase, pID) };
}

void TCad_NovoSuporte::ReivindicarCarregado(TNovoSuporteStatus pDe, int pTecnico)
{
    const TReivindicacao reivindicacao
        = Reivindicar(*FTransaction->AbsDataBase(), Campo(u"ID"_s)->AsInteger(), pTecnico, pDe);
    if (!reivindicacao.Ganha)
        throw TExceptionValidacao(
            MensagemReivindicacaoPerdida(Campo(u"PROTOCOLO"_s)->AsString(), reivindicacao));
}

QString TCad_NovoSuporte::TecnicoQueDetem(TAbsDataBase &pBase, int pID)
{
    std::unique_ptr<TAbsTransaction> leitura(pBase.GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsSQL> dono(leitura->GetNewAbsSQL());
    return EmTransacao(*leitura, [&] {
        dono->SQL().SetText(
            u"select Tec.FANTASIA from NEW_SUPORTE S join CADASTRO Tec on Tec.ID = S.FK_TECNICO "
            "where S.ID = :ID"_s);
        dono->ParamByName(u"ID"_s).SetAsInteger(pID);
        dono->ExecQuery();
        const QString tecnico = dono->Eof() ? QString() : dono->Fields(0)->AsString().trimmed();
        dono->Close();
        return tecnico;
    });
}

void TCad_NovoSuporte::TravarNoStatus(
    TAbsTransaction &pTransacao, int pID, const QString &pProtocolo, TNovoSuporteStatus pStatus)
{
    std::unique_ptr<TAbsSQL> trava(pTransacao.GetNewAbsSQL());
    bool noStatus = false;
    const bool livre = EmTransacao(pTransacao, [&] {
        trava->SQL().SetText(u"select ID from NEW_SUPORTE where ID = :ID and STATUS = :STATUS with lock"_s);
        trava->ParamByName(u"ID"_s).SetAsInteger(pID);
        trava->ParamByName(u"STATUS"_s).SetAsInteger(int(pStatus));
        return TEsperaLinha::Executar([&] {
            trava->ExecQuery();
            noStatus = !trava->Eof();
            trava->Close();
        });
    });
    if (!livre)
        throw TExceptionValidacao(
            MensagemReivindicacaoPerdida(pProtocolo, TReivindicacao { false, {}, true }));
    if (!noStatus)
        throw TExceptionValidacao(
            MensagemReivindicacaoPerdida(pProtocolo, TecnicoQueDetem(*pTransacao.AbsDataBase(), pID)));
}

QString TCad_NovoSuporte::MensagemReivindicacaoPerdida(
    const QString &pProtocolo, const TReivindicacao &pPerdida)
{
    if (pPerdida.EmAndamento)
        return u"O suporte %1 está sendo assumido por outro técnico neste momento. Atualize a lista em "
               u"alguns "
               "instantes."_s.arg(pProtocolo);
    return MensagemReivindicacaoPerdida(pProtocolo, pPerdida.Tecnico);
}

QString TCad_NovoSuporte::MensagemReivindicacaoPerdida(const QString &pProtocolo, const QString &pTecnico)
{
    return u"O suporte %1 já foi assumido por %2."_s.arg(
        pProtocolo, pTecnico.isEmpty() ? u"outro técnico"_s : pTecnico);
}
