#include "agenda/TCad_REPHorario.h"

#include "access/TPN_Mensagem.h"
#include "agenda/THorarioPonto.h"
#include "config/TCfg_ParametroCodigos.h"
#include "core/TExceptions.h"
#include "core/TPN_Validacao.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

const QStringList kTitulosHorario { u"Entrada 1"_s, u"Saída 1"_s, u"Entrada 2"_s, u"Saída 2"_s,
    u"Entrada 3"_s, u"Saída 3"_s };

int PosicaoHorario(const QString &pCampo)
{
    return int(CamposHorario().indexOf(pCampo.toUpper()));
}

QString NomeDia(int pDia)
{
    return pDia >= 1 && pDia <= 7 ? TextosDiaSemana()[pDia - 1] : QString();
}

const QList<TColunaCodificada> &CodigosCabecalho()
{
    static const QList<TColunaCodificada> codigos {
        { u"STATUS"_s, TColunaCodificada::ListaMantemInvalido,
            { u"Ativo"_s, u"Inativo"_s, u"Inutilizado"_s } },
        { u"COLUNA_INTERVALO"_s, TColunaCodificada::ListaMantemInvalido,
            { u"Saída 1 - Entrada 2"_s, u"Saída 2 - Entrada 3"_s, u"Saída 3 - Entrada 4"_s,
                u"Saída 4 - Entrada 5"_s, u"Saída 5 - Entrada 6"_s } },
        { u"TIPO_BANCO_EXTRA"_s, TColunaCodificada::ListaMantemInvalido,
            { u"Total de Horas Extras"_s, u"Somente a 1ª Faixa"_s, u"Somente a 2ª Faixa"_s,
                u"Não Utiliza"_s } },
        { u"TIPO_BANCO_FALTA"_s, TColunaCodificada::ListaMantemInvalido,
            { u"Total de Horas Falta"_s, u"Não Utiliza"_s } },
        { u"TIPO_HORARIO"_s, TColunaCodificada::ListaMantemInvalido, { u"Normal"_s, u"Turno"_s } },
        { u"COMPENSACAO_AUTOMATICA"_s, TColunaCodificada::ListaMantemInvalido,
            { u"Não"_s, u"Sim"_s, u"Sim, calcular pelos totais"_s } },
        { u"TOLERANCIA_HORA_ALMOCO"_s, TColunaCodificada::Flag, {} },
        { u"INTERVALO_FLUTUANTE"_s, TColunaCodificada::Flag, {} },
    };
    return codigos;
}

const TColunaCodificada *CodigoCabecalho(const QString &pCampo)
{
    static const TIndiceColunasCodificadas indice(CodigosCabecalho());
    return indice.Codigo(pCampo);
}

const TColunaCodificada &CodigoTipoDia()
{
    static const TColunaCodificada codigo { u"TIPO"_s, TColunaCodificada::ListaMantemInvalido,
        TextosTipoDiaGrade() };
    return codigo;
}

bool EhSim(const TField &pCampo)
{
    return pCampo.AsString() == u"S"_s;
}

// A time text as the order check reads it back: "00:00" (or nothing, for a null time) is a
// time not used; anything else must be a valid time.
THorarioPonto LerHorario(const QString &pTexto, const QString &pTitulo)
{
    try {
        if (pTexto.isEmpty() || pTexto == u"00:00"_s)
            return {};
        if (TPN_Validacao::HoraValida(pTexto))
            return THorarioPonto::DoTexto(pTexto);
    } catch (const std::exception &) {
        // reported below as the field's invalid time
    }
    throw TExceptionValidacao(u"Hora inválida para o campo '"_s + pTitulo + u"'."_s);
}

} // namespace

const QStringList &TextosDiaSemana()
{
    static const QStringList textos { u"Domingo"_s, u"Segunda"_s, u"Terça"_s, u"Quarta"_s, u"Quinta"_s,
        u"Sexta"_s, u"Sábado"_s };
    return textos;
}

const QStringList &TextosTipoDiaGrade()
{
    static const QStringList textos { u"Dia Útil"_s, u"Feriado"_s, u"Folga em Dia Útil"_s };
    return textos;
}

const QStringList &CamposHorario()
{
    static const QStringList campos { u"ENTRADA1"_s, u"SAIDA1"_s, u"ENTRADA2"_s, u"SAIDA2"_s, u"ENTRADA3"_s,
        u"SAIDA3"_s };
    return campos;
}

// ---- header -----------------------------------------------------------------------------------

void TCad_REPHorario::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"REPN_HORARIO"_s;
    FDefTabela.Generator = u"GEN_REPN_HORARIO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select hr.* from REPN_HORARIO hr where hr.ID = :ID"_s;
}

void TCad_REPHorario::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    FDtSet->FieldDefs().Add(u"GERAR_NOVO"_s, ftBoolean);
    FDtSet->FieldDefs().Add(u"LKP_HEXTRA"_s, ftString, 100);
}

void TCad_REPHorario::CreateAfter()
{
    TBaseSistema::CreateAfter();
    for (const TColunaCodificada &codigo : CodigosCabecalho()) {
        TField *campo = Campo(codigo.Coluna);
        campo->OnGetText = [this](TField *Sender, QString &pText, bool pDisplayText) {
            CampoGetTexto(Sender, pText, pDisplayText);
        };
        campo->OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
    }
    Campo(u"COMPENSACAO_AUTOMATICA"_s)->OnChange = [this](TField *Sender) { CampoAlterado(Sender); };
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_REPHorario::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    const TColunaCodificada *codigo = CodigoCabecalho(Sender->FieldName());
    pText = codigo ? codigo->Texto(*Sender) : Sender->AsString();
}

void TCad_REPHorario::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (const TColunaCodificada *codigo = CodigoCabecalho(Sender->FieldName()))
        codigo->SetTexto(*Sender, pText);
    else
        Sender->SetAsString(pText);
}

// Compensating by the totals leaves no room for a tolerance per punch or a floating break.
void TCad_REPHorario::CampoAlterado(TField *Sender)
{
    if (FDtSet->Status() != DtSetSt_Browsing || Sender->IsNull() || Sender->AsInteger() != 2)
        return;
    Campo(u"LIMITE_TOLERANCIA_BATIDA"_s)->SetAsInteger(0);
    Campo(u"INTERVALO_FLUTUANTE"_s)->SetAsString(u"N"_s);
    Campo(u"TOLERANCIA_HORA_ALMOCO"_s)->SetAsString(u"S"_s);
}

void TCad_REPHorario::DataSetNewRecord(TDataSet *)
{
    Campo(u"LIMITE_TOLERANCIA"_s)->SetAsInteger(10);
    Campo(u"LIMITE_TOLERANCIA_BATIDA"_s)->SetAsInteger(5);
    Campo(u"TIPO_BANCO_EXTRA"_s)->SetAsInteger(BancoExtraNaoUtiliza);
    Campo(u"TIPO_BANCO_FALTA"_s)->SetAsInteger(1);
    Campo(u"GERAR_NOVO"_s)->SetAsBoolean(false);
    Campo(u"COMPENSACAO_AUTOMATICA"_s)->SetAsInteger(0);
    Campo(u"TOLERANCIA_HORA_ALMOCO"_s)->SetAsString(u"N"_s);
    Campo(u"INTERVALO_FLUTUANTE"_s)->SetAsString(u"N"_s);
}

// Read in the record's own transaction, so an employee saved in it counts too.
void TCad_REPHorario::RecusarExclusaoEmUso()
{
    const Variant funcionario = FDefTabela.DataBase->GetLookup(Campo(u"ID"_s)->AsVariant(),
        u"CADASTRO_FUNCIONARIO.FK_REPN_HORARIO"_s,
        u"CADASTRO_FUNCIONARIO join REPN_HORARIO on REPN_HORARIO.ID = CADASTRO_FUNCIONARIO.FK_REPN_HORARIO"_s,
        u"CADASTRO_FUNCIONARIO.ID"_s, {}, FTransaction, false);
    if (!funcionario.IsNullOrEmpty() && funcionario.AsInt64() != 0)
        throw TExceptionValidacao(
            u"Não é possível excluir a Grade Horária, pois há funcionários cadastrados que a utilizam!"_s);
}

void TCad_REPHorario::ValidarTolerancias()
{
    TField *diario = Campo(u"LIMITE_TOLERANCIA"_s);
    TField *batida = Campo(u"LIMITE_TOLERANCIA_BATIDA"_s);
    for (TField *limite : { diario, batida })
        if (limite->IsNull())
            limite->SetAsInteger(0);
    if (diario->AsInteger() < batida->AsInteger())
        throw TExceptionValidacao(
            u"Limite de Tolerancia diário não pode ser menor que o Limite de Tolerancia por batida !"_s);
    if (diario->AsInteger() > 59)
        throw TExceptionValidacao(u"Limite de Tolerancia diário não pode ser maior que 59 minutos !"_s);
    if (batida->AsInteger() > 59)
        throw TExceptionValidacao(u"Limite de Tolerancia por batida não pode ser maior que 59 minutos !"_s);
}

void TCad_REPHorario::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    if (TRegStatus(Campo(TDtSetTemp::RegSt)->AsInteger()) == RegSt_Deleting) {
        RecusarExclusaoEmUso();
        return;
    }
    if (Campo(u"DESCRICAO"_s)->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(u"Nome não pode estar em branco"_s);
    if (EhSim(*Campo(u"INTERVALO_FLUTUANTE"_s)) && EhSim(*Campo(u"TOLERANCIA_HORA_ALMOCO"_s)))
        throw TExceptionValidacao(u"As opções \"Tolerância no Intervalo\", e \"Intervalo Flutuante\" não "
                                  "podem ser habilitadas ao mesmo tempo !"_s);
    ValidarTolerancias();
    if (FDtSet->State() == dsInsert && !Campo(u"GERAR_NOVO"_s)->AsBoolean())
        Campo(u"CODIGO"_s)
            ->SetAsInteger(TBaseDadosPadrao::BD()->GetAutoIncrement(u"GEN_REPN_HORARIO_CODIGO"_s));
}

// ---- lines ------------------------------------------------------------------------------------

void TCad_REPHorarioLinhas::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    FDtSet->FieldDefs().Add(u"CARGA_HORARIA"_s, ftDateTime);
    FDtSet->FieldDefs().Add(u"ERRO"_s, ftBoolean);
}

void TCad_REPHorarioLinhas::LigarTexto(const QString &pCampo)
{
    TField *campo = Campo(pCampo);
    campo->OnGetText = [this](TField *Sender, QString &pText, bool pDisplayText) {
        CampoGetTexto(Sender, pText, pDisplayText);
    };
    campo->OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
}

void TCad_REPHorarioLinhas::CreateAfter()
{
    TBaseSistema::CreateAfter();
    for (const QString &horario : CamposHorario()) {
        TField *campo = Campo(horario);
        campo->SetEditMask(u"!90:00;1;_"_s);
        LigarTexto(horario);
        campo->OnChange = [this](TField *Sender) { HorarioAlterado(Sender); };
    }
    Campo(u"CARGA_HORARIA"_s)->SetDisplayFormat(u"hh:nn"_s);
    Campo(u"CARGA_HORARIA"_s)->OnChange = [this](TField *Sender) { HorarioAlterado(Sender); };
    // A flag for the code, not a column for the user.
    Campo(u"ERRO"_s)->SetVisible(false);
    FDtSet->OnNewRecord = [this](TDataSet *) { LimparHorarios(); };
}

bool TCad_REPHorarioLinhas::EmEdicaoNormal() const
{
    return FDtSet->Status() == DtSetSt_Browsing;
}

void TCad_REPHorarioLinhas::LimparHorarios()
{
    for (const QString &horario : CamposHorario())
        Campo(horario)->SetAsDateTime(0);
}

void TCad_REPHorarioLinhas::HorarioAlterado(TField *Sender)
{
    if (PosicaoHorario(Sender->FieldName()) < 0)
        return;
    ValidarPeriodo();
    CalcularCargaHoraria();
}

// A pair is out of order when both of its times are used and the later one is earlier; a
// time not used breaks the chain.
bool TCad_REPHorarioLinhas::ForaDeOrdem() const
{
    for (int i = 1; i < CamposHorario().size(); ++i) {
        const THorarioPonto anterior = THorarioPonto::DoCampo(FDtSet->FieldByName(CamposHorario()[i - 1]));
        const THorarioPonto atual = THorarioPonto::DoCampo(FDtSet->FieldByName(CamposHorario()[i]));
        if (anterior.Usado() && atual.Usado() && atual < anterior)
            return true;
    }
    return false;
}

void TCad_REPHorarioLinhas::ValidarPeriodo()
{
    TField *erro = Campo(u"ERRO"_s);
    if (!ForaDeOrdem()) {
        erro->SetAsBoolean(false);
        return;
    }
    if (!FMovendo && EmEdicaoNormal() && FBloqueiaInsert
        && TPN_Mensagem::Confirmacao(u"Horário inválido!\rDeseja altera-lo para o dia seguinte?"_s)) {
        PassarParaDiaSeguinte();
        erro->SetAsBoolean(false);
        return;
    }
    erro->SetAsBoolean(true);
}

// The times as their texts show them (the time of day), each later one moved to the next day
// where the one before it is not earlier. Every comparison uses the times as read, not the
// ones already moved.
void TCad_REPHorarioLinhas::PassarParaDiaSeguinte()
{
    QList<THorarioPonto> lidos;
    for (int i = 0; i < CamposHorario().size(); ++i)
        lidos << LerHorario(Campo(CamposHorario()[i])->Text().trimmed(), kTitulosHorario[i]);
    FMovendo = true;
    const auto fim = qScopeGuard([this] { FMovendo = false; });
    for (int i = 1; i < lidos.size(); ++i) {
        const bool mover = i == 1 ? lidos[1].Usado() && lidos[0] >= lidos[1]
                                  : lidos[i - 1].Usado() && lidos[i].Usado() && lidos[i - 1] >= lidos[i];
        if (mover)
            Campo(CamposHorario()[i])->SetAsDateTime(lidos[i].MaisUmDia().Valor());
    }
}

void TCad_REPHorarioLinhas::CalcularCargaHoraria()
{
    qint64 minutos = 0;
    if (!Campo(u"ERRO"_s)->AsBoolean())
        for (int i = 0; i < CamposHorario().size(); i += 2) {
            const THorarioPonto entrada = THorarioPonto::DoCampo(*Campo(CamposHorario()[i]));
            const THorarioPonto saida = THorarioPonto::DoCampo(*Campo(CamposHorario()[i + 1]));
            minutos += DuracaoPar(entrada, saida).Milissegundos() / 60'000;
        }
    Campo(u"CARGA_HORARIA"_s)->SetAsDateTime(THorarioPonto::DeMinutos(int(minutos)).Valor());
}

void TCad_REPHorarioLinhas::AtribuirHorario(const QString &pCampo, bool pDiaSeguinte)
{
    Editar();
    TField *campo = Campo(pCampo);
    const THorarioPonto horario = THorarioPonto::DoCampo(*campo);
    campo->SetAsDateTime((pDiaSeguinte ? horario.NoDiaSeguinte() : horario.HoraDoDia()).Valor());
    Gravar();
}

void TCad_REPHorarioLinhas::AdicionarData(TField *Sender)
{
    AtribuirHorario(Sender->FieldName(), true);
}

void TCad_REPHorarioLinhas::RemoverData(TField *Sender)
{
    AtribuirHorario(Sender->FieldName(), false);
}

void TCad_REPHorarioLinhas::setDiaSeguinte(const QString &pField)
{
    const QString naoPossivel = u"Não é possível marcar essa batida como sendo do próximo dia"_s;
    const int posicao = PosicaoHorario(pField);
    if (posicao == 0)
        throw TExceptionValidacao(naoPossivel);
    if (posicao < 0)
        throw TExceptionValidacao(u"Campo inválido para marcar como próximo dia"_s);
    TField *campo = Campo(CamposHorario()[posicao]);
    const THorarioPonto anterior = THorarioPonto::DoCampo(*Campo(CamposHorario()[posicao - 1]));
    const THorarioPonto atual = THorarioPonto::DoCampo(*campo);
    if (!anterior.Usado() || !(anterior > atual))
        throw TExceptionValidacao(naoPossivel);
    if (TPN_Mensagem::Confirmacao(u"Deseja alterá-lo para o dia seguinte?"_s))
        campo->SetAsDateTime(atual.MaisUmDia().Valor());
}

void TCad_REPHorarioLinhas::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    if (Sender->IsNull())
        return;
    if (PosicaoHorario(Sender->FieldName()) >= 0)
        pText = THorarioPonto::DoCampo(*Sender).Texto();
    else
        pText = Sender->AsString();
}

// A time typed is always on the line's own day; the empty mask changes nothing.
void TCad_REPHorarioLinhas::CampoSetTexto(TField *Sender, const QString &pText)
{
    const QString texto = pText.trimmed();
    if (texto.isEmpty())
        return;
    if (PosicaoHorario(Sender->FieldName()) < 0) {
        Sender->SetAsString(texto);
        return;
    }
    if (TPN_Validacao::HoraValida(texto))
        Sender->SetAsDateTime(THorarioPonto::DoTexto(texto).Valor());
}

// ---- weekday lines ----------------------------------------------------------------------------

void TCad_REPHorarioDias::CreateBefore()
{
    TCad_REPHorarioLinhas::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_HORARIO"_s, u"ID"_s });
    FDefTabela.TableName = u"REPN_HORARIO_DIAS"_s;
    FDefTabela.Generator = u"GEN_REPN_HORARIO_DIAS"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select
        = u"select hd.ID, hd.FK_HORARIO, hd.DIA_SEMANA, hd.ENTRADA1, hd.SAIDA1, hd.ENTRADA2, "
          "hd.SAIDA2, hd.ENTRADA3, hd.SAIDA3 from REPN_HORARIO_DIAS hd "
          "where hd.FK_HORARIO = :FK_HORARIO order by hd.DIA_SEMANA"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_HORARIO"_s;
}

void TCad_REPHorarioDias::CreateDtSet()
{
    TCad_REPHorarioLinhas::CreateDtSet();
    FDtSet->FieldDefs().Add(u"COMP"_s, ftBoolean);
}

void TCad_REPHorarioDias::CreateAfter()
{
    TCad_REPHorarioLinhas::CreateAfter();
    Campo(u"COMP"_s)->SetVisible(false);
    LigarTexto(u"DIA_SEMANA"_s);
    FDtSet->BeforeInsert = [this](TDataSet *) {
        if (FDtSet->RecordCount() >= MaximoLinhas || (FBloqueiaInsert && EmEdicaoNormal()))
            throw EAbort(QString());
    };
}

void TCad_REPHorarioDias::IncluirPadrao()
{
    for (int dia = 1; dia <= MaximoLinhas; ++dia) {
        Incluir();
        Campo(u"DIA_SEMANA"_s)->SetAsInteger(dia);
        Gravar();
    }
}

void TCad_REPHorarioDias::CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText)
{
    if (Sender->FieldName().toUpper() == u"DIA_SEMANA"_s && !Sender->IsNull())
        pText = NomeDia(Sender->AsInteger());
    else
        TCad_REPHorarioLinhas::CampoGetTexto(Sender, pText, pDisplayText);
}

void TCad_REPHorarioDias::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (Sender->FieldName().toUpper() != u"DIA_SEMANA"_s) {
        TCad_REPHorarioLinhas::CampoSetTexto(Sender, pText);
        return;
    }
    const int dia = int(TextosDiaSemana().indexOf(pText.trimmed()));
    if (dia >= 0)
        Sender->SetAsInteger(dia + 1);
}

// ---- calendar grid ----------------------------------------------------------------------------

void TCad_REPHorarioGrade::CreateBefore()
{
    FBloqueiaInsert = true;
    TCad_REPHorarioLinhas::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"DIA"_s });
    FDefTabela.TableName = u"REPN_HORARIO_GRADE"_s;
    FDefTabela.Generator = u"GEN_REPN_HORARIO_GRADE"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select
        = u"select hg.ID, hg.FK_HORARIO, hg.DIA, hg.TIPO, hg.ENTRADA1, hg.SAIDA1, hg.ENTRADA2, "
          "hg.SAIDA2, hg.ENTRADA3, hg.SAIDA3 from REPN_HORARIO_GRADE hg "
          "where hg.FK_HORARIO = :FK_HORARIO order by hg.DIA"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_HORARIO"_s;
}

void TCad_REPHorarioGrade::CreateDtSet()
{
    TCad_REPHorarioLinhas::CreateDtSet();
    FDtSet->FieldDefs().Add(u"DIA_SEMANA"_s, ftString, 15);
}

void TCad_REPHorarioGrade::CreateAfter()
{
    TCad_REPHorarioLinhas::CreateAfter();
    Campo(u"DIA"_s)->SetDisplayFormat(u"dd/mm/yyyy"_s);
    for (const char *campo : { "DIA", "TIPO" })
        Campo(QString::fromLatin1(campo))->OnChange = [this](TField *Sender) { HorarioAlterado(Sender); };
    for (const char *campo : { "DIA_SEMANA", "TIPO" })
        LigarTexto(QString::fromLatin1(campo));
    FDtSet->BeforeInsert = [this](TDataSet *) {
        if (FBloqueiaInsert && EmEdicaoNormal())
            throw EAbort(QString());
    };
    FFiltraPadrao = FDtSet->Filter();
}

void TCad_REPHorarioGrade::HorarioAlterado(TField *Sender)
{
    const QString nome = Sender->FieldName().toUpper();
    if (nome == u"DIA"_s)
        Campo(u"DIA_SEMANA"_s)
            ->SetAsString(
                Sender->IsNull() ? QString() : QString::number(Rtl::DayOfWeek(Sender->AsDateTime())));
    else if (nome == u"TIPO"_s) {
        const int tipo = Sender->IsNull() ? 0 : Sender->AsInteger();
        if (EmEdicaoNormal() && (tipo == 1 || tipo == 2))
            LimparHorarios();
    } else
        TCad_REPHorarioLinhas::HorarioAlterado(Sender);
}

void TCad_REPHorarioGrade::CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText)
{
    const QString nome = Sender->FieldName().toUpper();
    if (Sender->IsNull() || (nome != u"DIA_SEMANA"_s && nome != u"TIPO"_s))
        TCad_REPHorarioLinhas::CampoGetTexto(Sender, pText, pDisplayText);
    else if (nome == u"TIPO"_s)
        pText = CodigoTipoDia().Texto(*Sender);
    else
        pText = NomeDia(Sender->AsString().toInt());
}

void TCad_REPHorarioGrade::CampoSetTexto(TField *Sender, const QString &pText)
{
    const QString nome = Sender->FieldName().toUpper();
    if (nome == u"TIPO"_s)
        CodigoTipoDia().SetTexto(*Sender, pText.trimmed());
    else if (nome == u"DIA_SEMANA"_s) {
        const int dia = int(TextosDiaSemana().indexOf(pText.trimmed()));
        if (dia >= 0)
            Sender->SetAsString(QString::number(dia + 1));
    } else
        TCad_REPHorarioLinhas::CampoSetTexto(Sender, pText);
}

// The record set's filter language has no date parts: the year and month are tested by the
// row filter, next to the text that hides deleted rows. Installing the row filter again makes
// the record set apply it to the loaded rows at once.
void TCad_REPHorarioGrade::Filtrar(int pAno, int pMes)
{
    FDtSet->SetFiltered(false);
    FDtSet->SetFilter(FFiltraPadrao);
    FDtSet->SetOnFilterRecord([pAno, pMes](TDataSet *pDataSet, bool &pAccept) {
        const TField &dia = pDataSet->FieldByName(u"DIA"_s);
        const TDateTime data = dia.IsNull() ? 0 : dia.AsDateTime();
        pAccept = (pAno == 0 || (!dia.IsNull() && Rtl::YearOf(data) == pAno))
            && (pMes == 0 || (!dia.IsNull() && Rtl::MonthOf(data) == pMes));
    });
    FDtSet->SetFiltered(true);
}

void TCad_REPHorarioGrade::LimpaFiltrar()
{
    FDtSet->SetFiltered(false);
    FDtSet->SetFilter(FFiltraPadrao);
    FDtSet->SetOnFilterRecord({});
    FDtSet->SetFiltered(true);
}
