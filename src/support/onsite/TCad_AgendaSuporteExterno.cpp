#include "support/onsite/TCad_AgendaSuporteExterno.h"

#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TFimDeLinha.h"
#include "core/TMensagemDaCausa.h"
#include "customers/TOtr_NegAtivarCadastro.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TEsperaLinha.h"
#include "data/dataset/TField.h"
#include "support/setup/TTextosSuporte.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TNovoSuporteTextos.h"

#include <QScopeGuard>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The visit with the names of everyone it refers to; only the company is an inner join.
QString SelectVisita(const QString &pColunasExtras = QString())
{
    return uR"(select SUP_EXTERNO.*,
  cast(SUP_EXTERNO.DATA_HORA_INI as date) DATA_INICIO, cast(SUP_EXTERNO.DATA_HORA_FIM as date) DATA_FIM,
  substring(cast(cast(SUP_EXTERNO.DATA_HORA_INI as time) as varchar(13)) from 1 for 5) HORA_INICIO,
  substring(cast(cast(SUP_EXTERNO.DATA_HORA_FIM as time) as varchar(13)) from 1 for 5) HORA_FIM,
  Cli.FANTASIA LKP_CLIENTE, Tec.FANTASIA LKP_CAD_SUPORTE, Acp.FANTASIA LKP_CAD_ACOMPANHANTE,
  iif(Vei.ID is null, null, coalesce(Vei.PLACA, '') || ' / ' || coalesce(Vei.MODELO, '') || ' / '
    || coalesce(Vei.COR, '')) LKP_VEICULO,
  Usu.NOME LKP_USUARIO, Sup.FK_USUARIO_DIGITACAO LKP_SUP_ID_USUARIO, SupUsu.NOME LKP_SUP_NOME_USUARIO,
  Emp.FANTASIA LKP_NORVIA_FANTASIA, Cli.FK_VENDEDOR LKP_VEN_ID, Ven.FANTASIA LKP_VEN_NOME,
  Ende.CIDADE LKP_CIDADE)"_s
        + pColunasExtras + uR"(
from SUPORTE_EXTERNO SUP_EXTERNO
join CADASTRO Emp on Emp.ID = SUP_EXTERNO.FK_NORVIA
left join CADASTRO Cli on Cli.ID = SUP_EXTERNO.FK_CLIENTE
left join CADASTRO Tec on Tec.ID = SUP_EXTERNO.FK_CADASTRO_SUPORTE
left join CADASTRO Acp on Acp.ID = SUP_EXTERNO.FK_CADASTRO_ACOMPANHANTE
left join CADASTRO_VEICULO Vei on Vei.ID = SUP_EXTERNO.FK_VEICULO
left join SYS_USUARIO Usu on Usu.ID = SUP_EXTERNO.FK_USUARIO
left join NEW_SUPORTE Sup on Sup.ID = SUP_EXTERNO.FK_NEW_SUPORTE
left join SYS_USUARIO SupUsu on SupUsu.ID = Sup.FK_USUARIO_DIGITACAO
left join CADASTRO Ven on Ven.ID = Cli.FK_VENDEDOR
left join CADASTRO_ENDERECO Ende on Ende.FK_CADASTRO = Cli.ID and Ende.TIPO_ENDERECO = 0
where SUP_EXTERNO.ID = :ID)"_s;
}

const QString kEnderecoPrincipal = u"TIPO_ENDERECO = 0"_s;
const QString kPeriodoOcupado = u"Ja existe um registro com um dos suporte neste periodo"_s;
const QString kMascaraHora = u"99:99;1;"_s;

bool Vazio(const TField &pCampo)
{
    return pCampo.IsNull() || pCampo.AsString().trimmed().isEmpty();
}

// "dd" + " hh:nn:00" as a date-time; a time that is no time fails like the date routine does.
TDateTime DataHora(const TField &pData, const TField &pHora)
{
    if (pData.IsNull())
        return Rtl::StrToTime(pHora.AsString() + u":00"_s);
    return Rtl::DateOf(pData.AsDateTime()) + Rtl::StrToTime(pHora.AsString() + u":00"_s);
}

} // namespace

namespace TTextosSuporteExterno {

const QStringList &Status()
{
    static const QStringList textos { u"Agendado"_s, u"Executado"_s, u"Cancelado"_s, u"Em Execucao"_s };
    return textos;
}

const QStringList &Confirmacao()
{
    static const QStringList textos { u"Nao Confirmado"_s, u"Confirmado"_s };
    return textos;
}

const QStringList &TipoPassageiro()
{
    static const QStringList textos { u"Passageiro"_s, u"Motorista"_s };
    return textos;
}

} // namespace TTextosSuporteExterno

// ---- shared visit record ----------------------------------------------------------------------

QString TBaseAgendaSuporteExterno::ModeloObservacao()
{
    return QStringList { u"(Cidade)"_s, u"IMPORTAÇÃO:"_s, u"REPLICAÇÃO:"_s, QString(), u"Sistemas:"_s,
        QString(), u"Equipamentos a serem levados:"_s }
        .join(u'\r');
}

void TBaseAgendaSuporteExterno::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"SUPORTE_EXTERNO"_s;
    FDefTabela.Generator = u"GEN_SUPORTE_EXTERNO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = SelectVisita();
    using enum TTipoLookup;
    auto lookup = [this](const QString &pTabela, const QString &pCampo, const QString &pChave,
                      const QString &pResultado, TFieldType pTipo, int pTamanho, const QString &pCondicao,
                      TTipoLookup pTipoLookup = TpLk_Generico) {
        FDefTabela.AddLookup(
            pTabela, u"ID"_s, pCampo, pChave, pResultado, pTipo, pTamanho, pCondicao, false, pTipoLookup);
    };
    lookup(u"CADASTRO"_s, u"FK_VENDEDOR"_s, u"FK_CLIENTE"_s, u"LKP_VEN_ID"_s, ftInteger, 0, {});
    lookup(u"CADASTRO"_s, u"FANTASIA"_s, u"LKP_VEN_ID"_s, u"LKP_VEN_NOME"_s, ftString, 30, {});
    FDefTabela.AddLookup(u"CADASTRO_ENDERECO"_s, u"FK_CADASTRO"_s, u"CIDADE"_s, u"FK_CLIENTE"_s,
        u"LKP_CIDADE"_s, ftString, 100, kEnderecoPrincipal, false, TpLk_Generico);
    lookup(u"CADASTRO"_s, u"FANTASIA"_s, u"FK_CLIENTE"_s, u"LKP_CLIENTE"_s, ftString, 30,
        u"CHK_CLIENTE = 'S'"_s, TpLk_Cliente);
    lookup(u"CADASTRO"_s, u"FANTASIA"_s, u"FK_CADASTRO_SUPORTE"_s, u"LKP_CAD_SUPORTE"_s, ftString, 30,
        u"CHK_FUNCIONARIO = 'S'"_s);
    lookup(u"CADASTRO_VEICULO"_s,
        u"coalesce(PLACA, '') || ' / ' || coalesce(MODELO, '') || ' / ' || coalesce(COR, '')"_s,
        u"FK_VEICULO"_s, u"LKP_VEICULO"_s, ftString, 30, {});
    lookup(u"SYS_USUARIO"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString, 30, {});
    lookup(u"CADASTRO"_s, u"FANTASIA"_s, u"FK_NORVIA"_s, u"LKP_NORVIA_FANTASIA"_s, ftString, 80, {},
        TpLk_Empresa);
    lookup(u"NEW_SUPORTE"_s, u"FK_USUARIO_DIGITACAO"_s, u"FK_NEW_SUPORTE"_s, u"LKP_SUP_ID_USUARIO"_s,
        ftInteger, 0, {});
    lookup(u"SYS_USUARIO"_s, u"NOME"_s, u"LKP_SUP_ID_USUARIO"_s, u"LKP_SUP_NOME_USUARIO"_s, ftString, 30, {});
    lookup(u"CADASTRO"_s, u"FANTASIA"_s, u"FK_CADASTRO_ACOMPANHANTE"_s, u"LKP_CAD_ACOMPANHANTE"_s, ftString,
        30, u"CHK_FUNCIONARIO = 'S'"_s);
}

void TBaseAgendaSuporteExterno::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    TFieldDefs &definicoes = FDtSet->FieldDefs();
    definicoes.Add(u"DATA_INICIO"_s, ftDate);
    definicoes.Add(u"HORA_INICIO"_s, ftString, 5);
    definicoes.Add(u"DATA_FIM"_s, ftDate);
    definicoes.Add(u"HORA_FIM"_s, ftString, 5);
}

void TBaseAgendaSuporteExterno::CreateAfter()
{
    TBaseSistema::CreateAfter();
    Campo(u"LKP_CLIENTE"_s)->OnChange = [this](TField *Sender) { SetupFieldEvents(Sender); };
    for (const QString &nome : { u"HORA_INICIO"_s, u"HORA_FIM"_s })
        Campo(nome)->SetEditMask(kMascaraHora);
    const std::pair<QString, const QStringList *> codificados[] = {
        { u"STATUS"_s, &TTextosSuporteExterno::Status() },
        { u"CONFIRMACAO"_s, &TTextosSuporteExterno::Confirmacao() },
        { u"TIPO_PASSAGEIRO"_s, &TTextosSuporteExterno::TipoPassageiro() },
    };
    for (const auto &[nome, textos] : codificados) {
        TField &campo = *Campo(nome);
        TTextosCampo::Ligar(campo, *textos, TTextosSuporte::kRegras);
        if (nome != CampoCodificadoEditavel())
            campo.OnSetText = nullptr;
    }
}

bool TBaseAgendaSuporteExterno::EmEstadoNormal() const
{
    return FDtSet->Status() == DtSetSt_Browsing;
}

void TBaseAgendaSuporteExterno::SetupFieldEvents(TField *)
{
    if (!EmEstadoNormal() || Campo(u"FK_CLIENTE"_s)->IsNull())
        return;
    VerificarCliente();
}

void TBaseAgendaSuporteExterno::VerificarCliente()
{
    TField &cliente = *Campo(u"FK_CLIENTE"_s);
    const Variant status = FTransaction->AbsDataBase()->GetLookup(
        cliente.AsVariant(), u"ID"_s, u"CADASTRO"_s, u"STATUS_SISTEMAS"_s, QString(), FTransaction, false);
    if (!status.IsNullOrEmpty() && status.AsInteger() == 2) {
        cliente.Clear();
        throw TExceptionValidacao(u"Cliente inativo!\rPor favor, verifique o Cadastro de Cliente."_s);
    }
    if (TOtr_NegAtivarCadastro::CadastroNegativado(cliente.AsInteger())) {
        cliente.Clear();
        throw TExceptionValidacao(
            u"Cliente negativado!\rPor favor, entre em contato com o Departamento Financeiro."_s);
    }
}

// ---- scheduling record ------------------------------------------------------------------------

void TCad_AgendaSuporteExterno::CreateAfter()
{
    TBaseAgendaSuporteExterno::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_AgendaSuporteExterno::DataSetNewRecord(TDataSet *)
{
    if (!EmEstadoNormal())
        return;
    TDadosGerais &dados = TDadosGerais::getInstance();
    Campo(u"STATUS"_s)->SetAsInteger(int(TSuporteExternoStatus::SupExt_Agendado));
    Campo(u"TIPO_PASSAGEIRO"_s)->SetAsInteger(0);
    Campo(u"CONFIRMACAO"_s)->SetAsInteger(0);
    Campo(u"FK_USUARIO"_s)->SetAsInteger(dados.UsuarioAtual().ID);
    Campo(u"FK_NORVIA"_s)->SetAsInteger(dados.EmpresaID());
    Campo(u"OBSERVACAO"_s)->SetAsString(ModeloObservacao());
    if (Dia != 0) {
        Campo(u"DATA_INICIO"_s)->SetAsDateTime(Rtl::DateOf(Dia));
        Campo(u"DATA_FIM"_s)->SetAsDateTime(Rtl::DateOf(Dia));
    }
    Campo(u"HORA_INICIO"_s)->SetAsString(u"08:00"_s);
    Campo(u"HORA_FIM"_s)->SetAsString(u"09:00"_s);
}

void TCad_AgendaSuporteExterno::MontarDataHora()
{
    Campo(u"DATA_HORA_INI"_s)->SetAsDateTime(DataHora(*Campo(u"DATA_INICIO"_s), *Campo(u"HORA_INICIO"_s)));
    Campo(u"DATA_HORA_FIM"_s)->SetAsDateTime(DataHora(*Campo(u"DATA_FIM"_s), *Campo(u"HORA_FIM"_s)));
}

void TCad_AgendaSuporteExterno::DataSetBeforePost(TDataSet *)
{
    if (!EmEstadoNormal())
        return;
    MontarDataHora();
    if (Vazio(*Campo(u"FK_CLIENTE"_s)))
        throw TExceptionValidacao(u"Informe o cliente!"_s);
    if (Vazio(*Campo(u"FK_CADASTRO_SUPORTE"_s)))
        throw TExceptionValidacao(u"Informe o suporte!"_s);
    if (Campo(u"DATA_HORA_FIM"_s)->AsDateTime() < Campo(u"DATA_HORA_INI"_s)->AsDateTime())
        throw TExceptionValidacao(u"Data/Hora Inicio nao pode ser superior a Data/Hora Fim!"_s);
    VerificarSobreposicoes();
    const TField &acompanhante = *Campo(u"FK_CADASTRO_ACOMPANHANTE"_s);
    if (!acompanhante.IsNull() && acompanhante.AsVariant() == Campo(u"FK_CADASTRO_SUPORTE"_s)->AsVariant())
        throw TExceptionValidacao(u"Suporte e Acompanhantes não podem ser iguais"_s);
}

void TCad_AgendaSuporteExterno::VerificarSobreposicoes()
{
    if (!VisitaSobreposta(u"(FK_CADASTRO_SUPORTE in (:TECNICO, :ACOMPANHANTE) "
                          "or FK_CADASTRO_ACOMPANHANTE in (:TECNICO, :ACOMPANHANTE))"_s)
             .IsNullOrEmpty())
        throw TExceptionValidacao(kPeriodoOcupado);
    const TField &tipo = *Campo(u"TIPO_PASSAGEIRO"_s);
    if (!tipo.IsNull() && tipo.AsInteger() == 1
        && !VisitaSobreposta(u"FK_VEICULO = :VEICULO and TIPO_PASSAGEIRO <> 0"_s).IsNullOrEmpty())
        throw TExceptionValidacao(u"Ja existe um registro com este veiculo neste periodo"_s);
}

// The check before the post reads committed rows only: two workstations booking one technician
// at once would both pass it. Here the second waits for the first's commit and then sees its
// visit. People are locked in ascending order, so that two bookings never wait on each other.
void TCad_AgendaSuporteExterno::SendToDB()
{
    const auto pendente = [this] {
        const auto estado = TRegStatus(FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger());
        return estado == TRegStatus::RegSt_Inserting || estado == TRegStatus::RegSt_Editing;
    };
    const bool agendando = FDtSet->Active() && !FDtSet->IsEmpty() && pendente()
        && Campo(u"STATUS"_s)->AsInteger() != int(TSuporteExternoStatus::SupExt_Cancelado);
    EmTransacao(*FTransaction, [&] {
        if (agendando) {
            ReservarAgendas();
            VerificarSobreposicoes();
        }
        TBaseAgendaSuporteExterno::SendToDB();
    });
}

void TCad_AgendaSuporteExterno::ReservarAgendas()
{
    QList<int> pessoas;
    for (const QString &campo : { u"FK_CADASTRO_SUPORTE"_s, u"FK_CADASTRO_ACOMPANHANTE"_s })
        if (const TField &pessoa = *Campo(campo); !pessoa.IsNull() && !pessoas.contains(pessoa.AsInteger()))
            pessoas << pessoa.AsInteger();
    std::sort(pessoas.begin(), pessoas.end());
    QList<std::pair<QString, int>> linhas;
    for (int pessoa : pessoas)
        linhas.append({ u"CADASTRO"_s, pessoa });
    if (const TField &veiculo = *Campo(u"FK_VEICULO"_s); !veiculo.IsNull())
        linhas.append({ u"CADASTRO_VEICULO"_s, veiculo.AsInteger() });
    const std::unique_ptr<TAbsSQL> trava(FTransaction->GetNewAbsSQL());
    for (const auto &[tabela, id] : linhas) {
        trava->SQL().SetText(u"select ID from %1 where ID = :ID with lock"_s.arg(tabela));
        trava->ParamByName(u"ID"_s).SetAsInteger(id);
        const bool reservada = TEsperaLinha::Executar([&] {
            trava->ExecQuery();
            trava->Close();
        });
        if (!reservada)
            throw TExceptionValidacao(kPeriodoOcupado);
    }
}

// Both ends are inclusive: a visit ending at 09:00 and another starting at 09:00 overlap.
Variant TCad_AgendaSuporteExterno::VisitaSobreposta(const QString &pCondicao)
{
    const std::unique_ptr<TAbsSQL> consulta(FTransaction->GetNewAbsSQL());
    return EmTransacao(*FTransaction, [&] {
        consulta->SQL().SetText(u"select first 1 ID from SUPORTE_EXTERNO where ID <> :ID and STATUS <> 2 and "
                                "((DATA_HORA_INI <= :INI and :INI <= DATA_HORA_FIM) or "
                                "(DATA_HORA_INI <= :FIM and :FIM <= DATA_HORA_FIM) or "
                                "(:INI <= DATA_HORA_INI and DATA_HORA_INI <= :FIM) or "
                                "(:INI <= DATA_HORA_FIM and DATA_HORA_FIM <= :FIM)) and "_s
            + pCondicao);
        const TField &id = *Campo(u"ID"_s);
        consulta->ParamByName(u"ID"_s).SetValue(id.IsNull() ? Variant(0) : id.AsVariant());
        consulta->ParamByName(u"INI"_s).SetValue(Campo(u"DATA_HORA_INI"_s)->AsVariant());
        consulta->ParamByName(u"FIM"_s).SetValue(Campo(u"DATA_HORA_FIM"_s)->AsVariant());
        const QStringList valores[] = { { u"TECNICO"_s, u"FK_CADASTRO_SUPORTE"_s },
            { u"ACOMPANHANTE"_s, u"FK_CADASTRO_ACOMPANHANTE"_s }, { u"VEICULO"_s, u"FK_VEICULO"_s } };
        for (const QStringList &valor : valores)
            if (pCondicao.contains(u':' + valor[0]))
                consulta->ParamByName(valor[0]).SetValue(Campo(valor[1])->AsVariant());
        consulta->ExecQuery();
        const Variant encontrado = consulta->Eof() ? Variant::Null() : consulta->Fields(0)->AsVariant();
        consulta->Close();
        return encontrado;
    });
}

void TCad_AgendaSuporteExterno::CancelarAgendamento()
{
    const int status = Campo(u"STATUS"_s)->AsInteger();
    if (status == int(TSuporteExternoStatus::SupExt_Executado)
        || status == int(TSuporteExternoStatus::SupExt_Cancelado))
        throw TExceptionValidacao(u"Nao e possivel cancelar um agendamento ja cancelado ou executado"_s);
    Editar();
    Campo(u"STATUS"_s)->SetAsInteger(int(TSuporteExternoStatus::SupExt_Cancelado));
    Gravar();
    SendToDB();
}

int TCad_AgendaSuporteExterno::GerarSuporte()
{
    if (Campo(u"STATUS"_s)->AsInteger() == int(TSuporteExternoStatus::SupExt_Cancelado))
        throw TExceptionValidacao(
            u"Erro ao Gerar o Suporte! Nao e possivel executar um agendamento cancelado"_s);
    const Variant visita = Campo(u"ID"_s)->AsVariant();
    std::unique_ptr<TCad_NovoSuporteExterno> ticket;
    try {
        Editar();
        if (Campo(u"STATUS"_s)->AsInteger() != int(TSuporteExternoStatus::SupExt_Executado))
            Campo(u"STATUS"_s)->SetAsInteger(int(TSuporteExternoStatus::SupExt_EmExecucao));
        FTransaction->StartTransaction();
        // Owned by the visit's transaction: a root of its own that writes in the same transaction.
        ticket.reset(TBaseSistema::Create<TCad_NovoSuporteExterno>(FTransaction));
        ticket->Incluir();
        ticket->Campo(u"FK_EMPRESA"_s)->SetAsVariant(Campo(u"FK_CLIENTE"_s)->AsVariant());
        ticket->Campo(u"PROBLEMA"_s)->SetAsVariant(Campo(u"OBSERVACAO"_s)->AsVariant());
        ticket->Campo(u"TIPO_SUPORTE"_s)->SetAsInteger(int(TSuporteTipo::SupTp_SuporteExterno));
        ticket->Campo(u"DATA_INICIAL"_s)->Clear();
        ticket->Campo(u"FK_USUARIO_DIGITACAO"_s)->SetAsVariant(Campo(u"FK_USUARIO"_s)->AsVariant());
        ticket->Campo(u"FK_TECNICO"_s)->SetAsVariant(TecnicoID);
        ticket->Campo(u"STATUS"_s)->SetAsInteger(int(TNovoSuporteStatus::NvSupSt_Aguardando));
        ticket->Gravar();
        ticket->SendToDB();
        const int suporte = ticket->Campo(u"ID"_s)->AsInteger();
        const TField &acompanhante = *Campo(u"FK_CADASTRO_ACOMPANHANTE"_s);
        const bool doAcompanhante = !acompanhante.IsNull() && !TecnicoID.IsNullOrEmpty()
            && acompanhante.AsInteger() == TecnicoID.AsInteger();
        Campo(doAcompanhante ? u"FK_ACOMPANHANTE_NEW_SUPORTE"_s : u"FK_NEW_SUPORTE"_s)->SetAsInteger(suporte);
        Gravar();
        SendToDB();
        FTransaction->Commit();
        return suporte;
    } catch (const std::exception &E) {
        if (FTransaction->InTransaction())
            FTransaction->Rollback();
        ticket.reset();
        // The record set may hold what the rolled-back write sent: back to what is stored.
        if (EmEdicao())
            Cancelar();
        LoadFromDB({ visita });
        throw TExceptionValidacao(u"Erro ao Gerar o Suporte! "_s + MensagemDaCausa(E));
    }
}

// ---- confirmation record ----------------------------------------------------------------------

QString TOtr_ConfirmaSuporteExterno::ObservacaoConfirmada(const QString &pObservacao, const QString &pNota)
{
    return pObservacao + u"\r\rObservação da Confirmação: \r"_s + TFimDeLinha::Gravavel(pNota);
}

void TOtr_ConfirmaSuporteExterno::CreateBefore()
{
    TBaseAgendaSuporteExterno::CreateBefore();
    FDefTabela.SQL_Select = SelectVisita(uR"(,
  Cli.E_MAIL LKP_EMAIL, Ende.CONTATO LKP_CONTATO, Ende.FONE LKP_FONE, Ende.FAX LKP_FAX,
  Ende.FONE_OUTRO LKP_FONE_OUTRO, Ende.CONTATO_EMAIL LKP_CONTATO_EMAIL, Ende.CELULAR LKP_CELULAR)"_s);
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"E_MAIL"_s, u"FK_CLIENTE"_s, u"LKP_EMAIL"_s, ftString, 30,
        u"CHK_CLIENTE = 'S'"_s, false, TTipoLookup::TpLk_Cliente);
    const std::tuple<QString, QString, int> contatos[] = {
        { u"CONTATO"_s, u"LKP_CONTATO"_s, 30 },
        { u"FONE"_s, u"LKP_FONE"_s, 15 },
        { u"FAX"_s, u"LKP_FAX"_s, 15 },
        { u"FONE_OUTRO"_s, u"LKP_FONE_OUTRO"_s, 15 },
        { u"CONTATO_EMAIL"_s, u"LKP_CONTATO_EMAIL"_s, 100 },
        { u"CELULAR"_s, u"LKP_CELULAR"_s, 16 },
    };
    for (const auto &[coluna, resultado, tamanho] : contatos)
        FDefTabela.AddLookup(u"CADASTRO_ENDERECO"_s, u"FK_CADASTRO"_s, coluna, u"FK_CLIENTE"_s, resultado,
            ftString, tamanho, kEnderecoPrincipal, false, TTipoLookup::TpLk_Generico);
}

void TOtr_ConfirmaSuporteExterno::ConfirmarSuporteExterno(const QString &pNota)
{
    const Variant status = Campo(u"STATUS"_s)->AsVariant();
    const Variant confirmacao = Campo(u"CONFIRMACAO"_s)->AsVariant();
    Editar();
    Campo(u"CONFIRMACAO"_s)->SetAsInteger(1);
    if (!pNota.trimmed().isEmpty()) {
        TField &observacao = *Campo(u"OBSERVACAO"_s);
        observacao.SetAsString(ObservacaoConfirmada(observacao.AsString(), pNota));
    }
    Gravar();
    const TNotifyEvent antes = FOnBeforeSendDB;
    FOnBeforeSendDB = [this, antes, status, confirmacao](TBaseSistema *Sender) {
        TravarComoCarregada(status, confirmacao);
        if (antes)
            antes(Sender);
    };
    const auto repor = qScopeGuard([&] { FOnBeforeSendDB = antes; });
    SendToDB();
}

// Only the statement that found the visit as it was loaded confirms it: a visit another
// workstation cancelled or confirmed meanwhile (or still holds after a short wait) is refused.
void TOtr_ConfirmaSuporteExterno::TravarComoCarregada(const Variant &pStatus, const Variant &pConfirmacao)
{
    TAbsDataBase &banco = *FTransaction->AbsDataBase();
    qint64 encontradas = 0;
    const bool livre = TEsperaLinha::Executar([&] {
        encontradas = banco.ExecuteSQLLinhas(FTransaction,
            u"update SUPORTE_EXTERNO set CONFIRMACAO = CONFIRMACAO where ID = ? and "
            "STATUS is not distinct from ? and CONFIRMACAO is not distinct from ?"_s,
            { Campo(u"ID"_s)->AsVariant(), pStatus, pConfirmacao });
    });
    if (!livre || encontradas != 1)
        throw TExceptionRegistroAlterado(TAbsDtSet::MensagemRegistroAlterado());
}
