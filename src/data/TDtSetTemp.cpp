#include "data/TDtSetTemp.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "core/TPN_Sistema.h"
#include "core/TPN_String.h"
#include "data/TPN_DataBase.h"

#include <algorithm>

const QString TDtSetTemp::RegSt = QStringLiteral("RegSt");
const QString TDtSetTemp::RegSt_UUID = QStringLiteral("RegSt_UUID");

namespace {

QString FiltroDoStatus(TDtSetStatus pStatus)
{
    switch (pStatus) {
    case DtSetSt_Browsing:
    case DtSetSt_Handling:
        return QStringLiteral("(RegSt <> 3)");
    case DtSetSt_Sending:
        return QStringLiteral("(RegSt <> 0)");
    case DtSetSt_Loading:
        break;
    }
    return QString();
}

bool NavegaOuManipula(TDtSetStatus pStatus)
{
    return pStatus == DtSetSt_Browsing || pStatus == DtSetSt_Handling;
}

// The fixed decimals of the logged-in user's context; a program part without a session
// (tools, tests) has none.
int CasasDecimaisDoContexto()
{
    try {
        return TDadosGerais::getInstance().CasasDecimaisControleInterno();
    } catch (const TExceptionErroInterno &) {
        return 0;
    }
}

bool EhDecimal(TFieldType pType)
{
    return TFieldKind::IsNumeric(pType) && !TFieldKind::IsInteger(pType);
}

// The caption a screen shows, and the column it is stored in when the two differ.
QString NomeDoCampo(const TField &pCampo)
{
    const QString rotulo = pCampo.DisplayLabel();
    if (rotulo.compare(pCampo.FieldName(), Qt::CaseInsensitive) == 0)
        return QStringLiteral("\"%1\"").arg(rotulo);
    return QStringLiteral("\"%1\" (%2)").arg(rotulo, pCampo.FieldName());
}

} // namespace

TDtSetTemp::TDtSetTemp(QObject *AOwner)
    : TAbsMemDataSet(AOwner)
{
    FieldDefs().Add(RegSt, ftInteger);
    FieldDefs().Add(RegSt_UUID, ftString, 50);
    SetStatus(DtSetSt_Browsing);
}

TDtSetTemp::~TDtSetTemp()
{
    try {
        Close();
    } catch (...) {
        qWarning("TDtSetTemp: an error while closing was discarded");
    }
}

void TDtSetTemp::SetStatus(TDtSetStatus pStatus)
{
    if (Filtered() && (pStatus == FStatus || (NavegaOuManipula(pStatus) && NavegaOuManipula(FStatus)))) {
        FStatus = pStatus;
        return;
    }
    FStatus = pStatus;
    const QString filtro = FiltroDoStatus(pStatus);
    SetFilter(filtro);
    SetFiltered(!filtro.isEmpty());
}

TRegStatus TDtSetTemp::RegStatus() const
{
    return TRegStatus(FieldByName(RegSt).AsInteger());
}

void TDtSetTemp::SetRegStatus(TRegStatus pRegStatus)
{
    FieldByName(RegSt).SetAsInteger(int(pRegStatus));
}

void TDtSetTemp::AddAfterScrollListener(const TDataSetNotifyEvent &pAfterScroll)
{
    FAfterScrollListener.append(pAfterScroll);
}

void TDtSetTemp::EmptyDataSet()
{
    TAbsMemDataSet::EmptyDataSet();
    if (FOnEmptyDataSet)
        FOnEmptyDataSet(this);
}

void TDtSetTemp::LoadFromStreamEspecial(QIODevice &Stream)
{
    Q_UNUSED(Stream);
}

void TDtSetTemp::LoadOfDB(const QList<Variant> &pKeyValue)
{
    Q_UNUSED(pKeyValue);
    if (FOnLoadDataSet)
        FOnLoadDataSet(this);
}

int TDtSetTemp::GetCasaDecimaisCampo(const QString &pFieldName)
{
    Q_UNUSED(pFieldName);
    return 2;
}

void TDtSetTemp::CalcReg(TOperadorMatematico pOperador) const
{
    if (FOnCalcReg)
        FOnCalcReg(pOperador);
}

void TDtSetTemp::DoOnNewRecord()
{
    SetRegStatus(FStatus == DtSetSt_Loading ? RegSt_Browsing : RegSt_Inserting);
    if (FOnPostReg)
        FieldByName(RegSt_UUID).SetAsString(TPN_Sistema::GetUID(true));
    TAbsMemDataSet::DoOnNewRecord();
}

void TDtSetTemp::DoBeforeEdit()
{
    if (FStatus == DtSetSt_Browsing)
        CalcReg(Subtrai);
    TAbsMemDataSet::DoBeforeEdit();
}

void TDtSetTemp::DoAfterEdit()
{
    TAbsMemDataSet::DoAfterEdit();
    if (Tracking() && RegStatus() == RegSt_Browsing)
        SetRegStatus(RegSt_Editing);
}

void TDtSetTemp::DoBeforePost()
{
    // Rows read from the database or stamped by the write itself are taken as they are.
    const bool guardar = Tracking();
    if (guardar)
        TirarControlesDosTextos();
    TAbsMemDataSet::DoBeforePost();
    if (guardar)
        RecusarTextosLongos();
    vUUIDPostado = FieldByName(RegSt_UUID).AsString();
    vRegStPostado = RegStatus();
}

// Tabs and line breaks stay in every column: a record cannot tell which texts a memo edits.
void TDtSetTemp::TirarControlesDosTextos()
{
    for (const int indice : FTextosGuardados) {
        TField &campo = *Fields(indice);
        if (!campo.GuardaTexto())
            continue;
        const Variant valor = campo.AsVariant();
        if (valor.IsNullOrEmpty())
            continue;
        const QString texto = valor.Value().toString();
        if (TPN_String::TemControles(texto, true))
            campo.SetAsVariant(Variant(TPN_String::SemControles(texto, true)));
    }
}

void TDtSetTemp::RecusarTextosLongos() const
{
    for (const int indice : FTextosGuardados) {
        const TField &campo = *Fields(indice);
        if (!campo.GuardaTexto() || campo.Size() <= 0 || !TFieldKind::IsSizedString(campo.DataType()))
            continue;
        const Variant valor = campo.AsVariant();
        if (valor.IsNullOrEmpty())
            continue;
        const qsizetype tamanho = valor.Value().toString().size();
        if (tamanho > campo.Size())
            throw TExceptionValidacao(
                QStringLiteral("O campo %1 aceita no máximo %2 caracteres; o texto informado tem %3.")
                    .arg(NomeDoCampo(campo))
                    .arg(campo.Size())
                    .arg(tamanho));
    }
}

// Post notifications belong to browsing: handling changes rows without them.
void TDtSetTemp::DoAfterPost()
{
    if (FStatus == DtSetSt_Browsing) {
        CalcReg(Soma);
        if (FOnPostReg)
            FOnPostReg(this, vUUIDPostado,
                vRegStPostado == RegSt_Deleting ? TPostEvent_Delete : TPostEvent_Atualizacao);
    }
    TAbsMemDataSet::DoAfterPost();
}

void TDtSetTemp::DoBeforeCancel()
{
    vDtSetStatusBeforeCancel = State();
    TAbsMemDataSet::DoBeforeCancel();
}

void TDtSetTemp::DoAfterCancel()
{
    if (vDtSetStatusBeforeCancel == dsEdit && FStatus == DtSetSt_Browsing)
        CalcReg(Soma);
    TAbsMemDataSet::DoAfterCancel();
}

void TDtSetTemp::DoBeforeDelete()
{
    if (FStatus == DtSetSt_Browsing)
        CalcReg(Subtrai);
    TAbsMemDataSet::DoBeforeDelete();
}

void TDtSetTemp::InternalDelete()
{
    if (!Tracking()) {
        TAbsMemDataSet::InternalDelete();
        return;
    }
    // A row never written owes the database nothing, so it goes at once instead of waiting as a
    // delete that would find no row; its listeners hear of the delete all the same.
    if (RegStatus() == RegSt_Inserting) {
        const QString uuid = FieldByName(RegSt_UUID).AsString();
        TAbsMemDataSet::InternalDelete();
        if (FStatus == DtSetSt_Browsing && FOnPostReg)
            FOnPostReg(this, uuid, TPostEvent_Delete);
        return;
    }
    TCalcRegEvent calcReg = std::move(FOnCalcReg);
    FOnCalcReg = nullptr;
    try {
        Edit();
        SetRegStatus(RegSt_Deleting);
        Post();
    } catch (...) {
        Cancel();
        FOnCalcReg = std::move(calcReg);
        throw;
    }
    FOnCalcReg = std::move(calcReg);
}

void TDtSetTemp::DoAfterScroll()
{
    TAbsMemDataSet::DoAfterScroll();
    const QList<TDataSetNotifyEvent> listeners = FAfterScrollListener;
    for (const TDataSetNotifyEvent &listener : listeners)
        if (listener)
            listener(this);
}

bool TDtSetTemp::HearsRowChanges() const
{
    return TAbsMemDataSet::HearsRowChanges() || Tracking() || FOnPostReg;
}

bool TDtSetTemp::HearsScrolls() const
{
    return TAbsMemDataSet::HearsScrolls()
        || std::any_of(FAfterScrollListener.begin(), FAfterScrollListener.end(),
            [](const TDataSetNotifyEvent &pListener) { return bool(pListener); });
}

void TDtSetTemp::DoAfterOpen()
{
    FTextosGuardados.clear();
    for (int i = 0; i < FieldCount(); ++i)
        if (const TField *campo = Fields(i); campo->GuardaTexto() && TFieldKind::IsString(campo->DataType()))
            FTextosGuardados.push_back(i);
    TAbsMemDataSet::DoAfterOpen();
    if (TField *regSt = FindField(RegSt))
        regSt->SetVisible(false);
    AplicarFormatos();
}

int TDtSetTemp::CasasDecimaisExibidas(const QString &pFieldName)
{
    if (TPN_Geral::IsMainThread()) {
        const int fixas = CasasDecimaisDoContexto();
        if (fixas > 0)
            return fixas;
    }
    return GetCasaDecimaisCampo(pFieldName);
}

void TDtSetTemp::AplicarFormatos()
{
    for (int i = 0; i < FieldCount(); ++i) {
        TField *field = Fields(i);
        if (EhDecimal(field->DataType())) {
            const int casas = CasasDecimaisExibidas(field->FieldName());
            field->SetDisplayFormat(TPN_DataBase::ExtendedDisplayFormat(casas));
            field->SetEditFormat(TPN_DataBase::ExtendedEditFormat(casas));
        } else if (field->DataType() == ftDate) {
            field->SetEditMask(QStringLiteral("99/99/9999;1; "));
        }
    }
}
